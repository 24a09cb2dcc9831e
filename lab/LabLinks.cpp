#include "lab/LabLinks.h"

#include <algorithm>
#include <string>

#include "core/Values.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Button.h"
#include "rewards/EndItemState.h"

namespace GenoSprint::LabLinks {

InputScale GetInputScale() {
    return {0.01f, 720.0f / static_cast<float>(engine::Screen::width()), 1280.0f / static_cast<float>(engine::Screen::height())};
}

int CurrentLevel() { return StandardAssets::Values::currentLevel; }

bool IsGame() { return false; }

bool SettingsShown() { return false; }

bool SwitchButtonPressed() { return false; }

void PlayMediumHaptic() {}

bool HaveItem(std::string_view name) {
    const auto& owned = EndItemState::haveItems;
    return std::find(owned.begin(), owned.end(), name) != owned.end();
}

NextItem GetNextItem() { return unlockTarget.item; }

int SaveNextID() { return EndItemState::saveNextID; }

bool NextIsEpic() { return unlockTarget.isEpic; }

void UnlockItem(std::string_view name) {
    if (!HaveItem(name)) EndItemState::haveItems.emplace_back(name);
}

void StartReward(std::string_view, engine::Action) {}

void OnButtonClick(engine::Transform* button, engine::Action action) {
    if (!button) return;
    if (engine::Button* b = button->gameObject().GetComponent<engine::Button>()) b->onClick.Add(std::move(action));
}

void StartGame() {}

void StartFade(bool) {}

void OnFadeCompleted(engine::Action) {}

void StartCountdown() {}

}  // namespace GenoSprint::LabLinks
