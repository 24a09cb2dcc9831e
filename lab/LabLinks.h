#pragma once
// The lab's calls into the rest of the game: session state and flow, owned items and the unlock progress,
// rewarded ads, haptics. Collected here so the lab's components read as the rules they implement.
#include <string_view>

#include "platform/core/Action.h"

namespace GenoSprint::LabLinks {

/// Drag scaling of the input settings: sensitivity and the screen-to-reference multipliers.
struct InputScale {
    float sens = 0.01f;
    float mulX = 1.0f;
    float mulY = 1.0f;
};
InputScale GetInputScale();

/// The race has started.
bool IsGame();
/// The settings screen is shown; lab input is ignored meanwhile.
bool SettingsShown();
/// A switch button of the UI is being pressed.
bool SwitchButtonPressed();
void PlayMediumHaptic();

/// Requests a rewarded ad; onReward runs only when the reward is granted.
void StartReward(std::string_view placement, engine::Action onReward);

/// Level flow and the scene fade.
void StartGame();
void StartFade(bool uncover);
void OnFadeCompleted(engine::Action action);
void StartCountdown();

}  // namespace GenoSprint::LabLinks
