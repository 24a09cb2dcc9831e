#pragma once
// What the lab asks of screens and parts of the game that have no call of their own for it: whether the
// settings screen covers the lab and whether a switch of the UI is held.

namespace GenoSprint::LabLinks {

/// The settings screen is shown; lab taps and drags are ignored meanwhile.
bool SettingsShown();

/// A switch button of the UI is held (the design kit's switch, the lab's common / epic switch).
bool SwitchButtonPressed();

}  // namespace GenoSprint::LabLinks
