#pragma once
// The lab's calls into the rest of the game: session state and flow, owned items and the unlock progress,
// rewarded ads, haptics. Collected here so the lab's components read as the rules they implement.
#include <string>
#include <string_view>

#include "platform/core/Action.h"

namespace engine {
class Transform;
}

namespace GenoSprint::LabLinks {

/// Drag scaling of the input settings: sensitivity and the screen-to-reference multipliers.
struct InputScale {
    float sens = 0.01f;
    float mulX = 1.0f;
    float mulY = 1.0f;
};
InputScale GetInputScale();

/// 0-based index of the level in play.
int CurrentLevel();
/// The race has started.
bool IsGame();
/// The settings screen is shown; lab input is ignored meanwhile.
bool SettingsShown();
/// A switch button of the UI is being pressed.
bool SwitchButtonPressed();
void PlayMediumHaptic();

/// Owned items: DNA member names.
bool HaveItem(std::string_view name);

/// The end item the unlock progress is filling towards.
struct NextItem {
    std::string itemName = "None";
    int unlockLevel = 0;
};
/// The target of the end item progress, as the progress sets it when it picks its next item.
struct UnlockTarget {
    NextItem item;
    bool isEpic = false;
};
inline UnlockTarget unlockTarget;
NextItem GetNextItem();
int SaveNextID();
bool NextIsEpic();
/// Buys the item in the lab (owned at once, progress moved on).
void UnlockItem(std::string_view name);

/// Requests a rewarded ad; onReward runs only when the reward is granted.
void StartReward(std::string_view placement, engine::Action onReward);

/// Calls the action when the button on the object is clicked.
void OnButtonClick(engine::Transform* button, engine::Action action);

/// Level flow and the scene fade.
void StartGame();
void StartFade(bool uncover);
void OnFadeCompleted(engine::Action action);
void StartCountdown();

}  // namespace GenoSprint::LabLinks
