// A fresh session finds the boot's and the screens' class-level state as a fresh process does.
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/Values.h"
#include "core/boot/Initialize.h"
#include "core/boot/LoadScript.h"
#include "core/boot/Settings.h"
#include "core/screens/SA_Screenshots.h"

namespace {

using namespace StandardAssets;

// Checks that GenoSprint::ResetProcess returns static state to its defaults, for the boot,
// loading, settings and screenshot classes first and for the player's values after them. Both
// tests overwrite the statics, reset, and compare each one with the member of the same name in a
// newly constructed state struct. The defaults are therefore not repeated here as literals. A
// static added to one of these classes is covered only once it is both overwritten and compared.
TEST(ClassStateReset, RestoresTheDefaultsOfTheBootAndTheScreenshotAid) {
    Initialize::scriptExists = true;
    Initialize::hapticReady = false;
    LoadScript::maxOperation = 3;
    LoadScript::loadProgress = 0.7f;
    ::Settings::sens = 0.5f;
    ::Settings::mulX = 2.0f;
    ::Settings::mulY = 3.0f;
    ::Settings::once = true;
    SA_Screenshots::s = 4;
    SA_Screenshots::bl_exists = true;
    GenoSprint::ResetProcess();
    // A const object without an initializer compiles only if its struct provides for its own
    // initial values, so these locals serve as the reference for the defaults.
    const BootState boot;
    const LoadState load;
    const SettingsState settings;
    const ScreenshotState screenshots;
    EXPECT_EQ(Initialize::scriptExists, boot.scriptExists);
    EXPECT_EQ(Initialize::hapticReady, boot.hapticReady);
    EXPECT_EQ(LoadScript::maxOperation, load.maxOperation);
    // Exact float comparison is fine here, since a reset copies a default and does no arithmetic
    // on it.
    EXPECT_EQ(LoadScript::loadProgress, load.loadProgress);
    EXPECT_EQ(::Settings::sens, settings.sens);
    EXPECT_EQ(::Settings::mulX, settings.mulX);
    EXPECT_EQ(::Settings::mulY, settings.mulY);
    EXPECT_EQ(::Settings::once, settings.once);
    EXPECT_EQ(SA_Screenshots::s, screenshots.s);
    EXPECT_EQ(SA_Screenshots::bl_exists, screenshots.bl_exists);
}

TEST(ClassStateReset, RestoresThePlayersValuesAndTheLevelInPlay) {
    // A value written here proves something only while it differs from the default; if a default
    // changes to the same value, pick another one.
    Values::privacyPolicyAccepted = true;
    Values::currentLevel = 12;
    Values::allLevels = 40;
    Values::money = 900;
    Values::soundOn = false;
    Values::hapticOn = false;
    Values::firstStart = false;
    Values::hapticAvailable = true;
    Values::neededTime = 31.0f;
    Values::levelCompleted = true;
    Values::fillBar = 0.5f;
    GenoSprint::ResetProcess();
    const ValuesState fresh;
    EXPECT_EQ(Values::privacyPolicyAccepted, fresh.privacyPolicyAccepted);
    EXPECT_EQ(Values::currentLevel, fresh.currentLevel);
    EXPECT_EQ(Values::allLevels, fresh.allLevels);
    EXPECT_EQ(Values::money, fresh.money);
    EXPECT_EQ(Values::soundOn, fresh.soundOn);
    EXPECT_EQ(Values::hapticOn, fresh.hapticOn);
    EXPECT_EQ(Values::firstStart, fresh.firstStart);
    EXPECT_EQ(Values::hapticAvailable, fresh.hapticAvailable);
    EXPECT_EQ(Values::neededTime, fresh.neededTime);
    EXPECT_EQ(Values::levelCompleted, fresh.levelCompleted);
    EXPECT_EQ(Values::fillBar, fresh.fillBar);
}

}  // namespace
