#include "lab/LabLinks.h"

#include <algorithm>
#include <string>

#include "core/Values.h"
#include "rewards/EndItemState.h"

namespace GenoSprint::LabLinks {

InputScale GetInputScale() { return {}; }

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

void OnButtonClick(engine::Transform*, engine::Action) {}

void StartGame() {}

void StartFade(bool) {}

void OnFadeCompleted(engine::Action) {}

void StartCountdown() {}

}  // namespace GenoSprint::LabLinks
