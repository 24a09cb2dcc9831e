/*
 * The literals repeat the initializers in the header, so a changed default has to be edited in
 * both places.
 */
#include "core/Values.h"

namespace StandardAssets {

void Values::ResetToDefaults() {
    privacyPolicyAccepted = false;
    currentLevel = 0;
    allLevels = 0;
    money = 0;
    soundOn = true;
    hapticOn = true;
    firstStart = true;
    hapticAvailable = false;
    neededTime = 0.0f;
    levelCompleted.reset();
    fillBar = 0.0f;
}

}  // namespace StandardAssets
