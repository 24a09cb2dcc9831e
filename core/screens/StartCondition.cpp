/*
 * Sets the start hint's text from the configuration and decides its visibility from two inputs,
 * the waiting flag and the configured design.
 */
#include "core/screens/StartCondition.h"

#include "core/Config.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

void StartCondition::Init() {
    if (text != nullptr) text->SetText(Config::GameSettings.startCondition);
    SetVersion();
}

void StartCondition::SetWaiting(bool wait) {
    // Remembered because SetVersion sets the active state again; without the flag, a later Init
    // would reveal a hint that is still waiting.
    waiting_ = wait;
    gameObject().SetActive(!wait);
}

void StartCondition::SetVersion() {
    gameObject().SetActive(!waiting_);
    if (text != nullptr) text->SetEnabled(true);
    switch (Config::DesignSettings.version) {
        case Version::Amur:
            if (image != nullptr) image->SetEnabled(true);
            break;
        case Version::Koala:
        case Version::Viper:
        case Version::Cat:
            if (image != nullptr) image->SetEnabled(false);
            break;
    }
}

}  // namespace StandardAssets
