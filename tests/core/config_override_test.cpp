// ConfigOverride changes a key for one test and puts the old value back.
#include <gtest/gtest.h>

#include "core/config/ConfigOverride.h"

namespace StandardAssets {
namespace {

TEST(ConfigOverride, ChangesTheKeyWhileAliveAndRestoresItAfterwards) {
    // The test derives its override from the current value, so the override is a real change
    // whichever way the key is set.
    const bool before = Config::Settings.logEvents;
    {
        ConfigOverride events(Config::Settings.logEvents, !before);
        EXPECT_EQ(Config::Settings.logEvents, !before);
    }
    // The inner block has ended by now, and with it the override's lifetime; the destructor is
    // what puts the value back.
    EXPECT_EQ(Config::Settings.logEvents, before);
}

// Overrides must end in reverse order of creation, which nested blocks guarantee. The inner one
// saves "STAGE", not the original, so its end brings back "STAGE" and the outer one's end the
// original.
TEST(ConfigOverride, NestedOverridesOfOneKeyUnwindToTheOriginal) {
    const std::string before = Config::GameSettings.EndPanel.levelName;
    {
        ConfigOverride outer(Config::GameSettings.EndPanel.levelName, "STAGE");
        {
            ConfigOverride inner(Config::GameSettings.EndPanel.levelName, std::string("ROUND"));
            EXPECT_EQ(Config::GameSettings.EndPanel.levelName, "ROUND");
        }
        EXPECT_EQ(Config::GameSettings.EndPanel.levelName, "STAGE");
    }
    EXPECT_EQ(Config::GameSettings.EndPanel.levelName, before);
}

TEST(ConfigOverride, ReachesKeysOfEverySectionKind) {
    const float hapticBefore = Config::GameSettings.hapticTime;
    const engine::Color shadowBefore = Config::DesignSettings.Colors.shadowColor;
    const Version versionBefore = Config::DesignSettings.version;
    {
        ConfigOverride haptic(Config::GameSettings.hapticTime, 0.2f);
        ConfigOverride shadow(Config::DesignSettings.Colors.shadowColor, engine::Color::black());
        ConfigOverride version(Config::DesignSettings.version, Version::Cat);
        // Comparing floats exactly works here because the same literal is stored and read back
        // with no arithmetic between.
        EXPECT_EQ(Config::GameSettings.hapticTime, 0.2f);
        EXPECT_EQ(Config::DesignSettings.Colors.shadowColor, engine::Color::black());
        EXPECT_EQ(Config::DesignSettings.version, Version::Cat);
    }
    EXPECT_EQ(Config::GameSettings.hapticTime, hapticBefore);
    EXPECT_EQ(Config::DesignSettings.Colors.shadowColor, shadowBefore);
    EXPECT_EQ(Config::DesignSettings.version, versionBefore);
}

// The refusal happens at run time: a plain local variable compiles as the target, but the override
// leaves it at 7 and logs a message instead.
TEST(ConfigOverride, RefusesAnObjectThatIsNotAConfigurationKey) {
    // The capture has to exist before the override is constructed, or the message would be missed.
    engine::LogCapture log;
    const int notAKey = 7;
    { ConfigOverride refused(notAKey, 9); }
    EXPECT_EQ(notAKey, 7);
    EXPECT_TRUE(log.Contains("ConfigOverride refused"));
}

}  // namespace
}  // namespace StandardAssets
