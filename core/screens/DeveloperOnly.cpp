/*
 * Offers two development aids that act only when a caller invokes them: GamePhaseChanger turns key
 * presses into SA calls, and CheckUI hides the interface. The first instance to awake owns `scr`,
 * and later ones disable themselves.
 */
#include "core/screens/DeveloperOnly.h"

#include "core/Config.h"
#include "core/SA.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

using engine::Input;

namespace {
constexpr engine::NameHash kStart = engine::HashName("f");
constexpr engine::NameHash kWin = engine::HashName("g");
constexpr engine::NameHash kLose = engine::HashName("h");
constexpr engine::NameHash kReload = engine::HashName("j");
constexpr engine::NameHash kNextStage = engine::HashName("x");
constexpr engine::NameHash kThreeStages = engine::HashName("y");
}  // namespace

void DeveloperOnly::Awake() {
    if (scr != nullptr && scr != this) {
        SetEnabled(false);
        return;
    }
    scr = this;
}

void DeveloperOnly::OnDestroy() {
    // A disabled duplicate must not clear the owner's pointer when it is destroyed.
    if (scr == this) scr = nullptr;
}

void DeveloperOnly::GamePhaseChanger() {
    // The checks are independent, so keys pressed in the same frame all act, in this order.
    if (Input::GetKeyDown(kStart)) SA::StartGame();
    if (Input::GetKeyDown(kWin)) SA::End(true, 0.0f);
    if (Input::GetKeyDown(kLose)) SA::End(false, 0.0f);
    if (Input::GetKeyDown(kReload)) SA::LoadScene(-1);
    if (Input::GetKeyDown(kNextStage)) {
        SA::ActivateNextStage();
        engine::Log::Info("X");
    }
    if (Input::GetKeyDown(kThreeStages)) {
        SA::Stages(3);
        engine::Log::Info("Y");
    }
}

void DeveloperOnly::CheckUI() {
    // This only stops further hiding; widgets already disabled are not enabled again here.
    if (Config::Developer.uiActive) return;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // Passing true includes inactive objects, so a screen that is opened later has its widgets
        // off already.
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
            image->SetEnabled(false);
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) text->SetEnabled(false);
    }
}

}  // namespace StandardAssets
