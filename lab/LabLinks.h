#pragma once
// What the lab asks of screens and parts of the game that have no call of their own for it: whether the
// settings screen covers the lab, whether a switch of the UI is held, and the rewarded ad of the unlock button.
#include <string_view>

#include "platform/core/Action.h"

namespace GenoSprint::LabLinks {

/// The settings screen is shown; lab taps and drags are ignored meanwhile.
bool SettingsShown();

/// A switch button of the UI is held (the design kit's switch). The switch is not part of the game yet, so
/// nothing is ever held: this reads false until it exists.
bool SwitchButtonPressed();

/// Requests a rewarded ad; onReward runs only when the reward is granted. The ad controller is not part of the
/// game yet: the request stops here and no reward comes.
void StartReward(std::string_view placement, engine::Action onReward);

}  // namespace GenoSprint::LabLinks
