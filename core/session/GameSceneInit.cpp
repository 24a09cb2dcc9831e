/*
 * Looks for the screen switcher on its own object at Start, and logs an error instead of opening
 * anything when it is absent.
 */
#include "core/session/GameSceneInit.h"

#include "core/screens/StaticObjects.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"

namespace StandardAssets {

void GameSceneInit::Start() {
    if (auto* screens = gameObject().GetComponent<StaticObjects>()) {
        screens->OpenMenu();
        return;
    }
    engine::Log::Error("SA: GameSceneInit needs a StaticObjects on its object; the menu is not opened");
}

}  // namespace StandardAssets
