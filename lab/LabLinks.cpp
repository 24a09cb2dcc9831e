/*
 * Answers two questions for the lab from shared UI state; a missing screen counts as settings not
 * shown.
 */
#include "lab/LabLinks.h"

#include "core/screens/CanvasChecker.h"
#include "uikit/Buttons.h"

namespace GenoSprint::LabLinks {

bool SettingsShown() {
    const StandardAssets::CanvasChecker* screens = StandardAssets::CanvasChecker::scr;
    return screens && screens->settings && screens->settings->activeInHierarchy();
}

bool SwitchButtonPressed() {
    return ButtonSwitch::press;
}

}  // namespace GenoSprint::LabLinks
