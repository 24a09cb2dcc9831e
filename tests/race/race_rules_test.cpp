// The race's rules as tables of cases: speeds from stats, the rivals' catch-up bonus, blows per wall, the
// leader and its ties, the steering range per branch side, and the level choice.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/Values.h"
#include "lab/StatScript.h"
#include "platform/runtime/HeadlessHost.h"
#include "race/BrickWall.h"
#include "race/GameResources.h"
#include "race/LevelChoice.h"
#include "race/LevelManager.h"
#include "race/PlayerScript.h"
#include "race/RivalPace.h"
#include "race/RoadTypes.h"

namespace GenoSprint::testing {
namespace {

// Checks the rules against worked values by calling them directly on plain values and bare
// objects. Only the wall fixture needs an engine and a host, because a wall is a component on a
// game object. The level tests pass their input through the static
// StandardAssets::Values::currentLevel, which outlives a test, so they set it back to 0 at the
// end.
struct SpeedCase {
    StatList stats;
    float run, swim, climb, fly;
};

TEST(RaceRules, SpeedsComeFromTheStats) {
    // The run rows fit 7 + points / 50: 25 points give 7.5 and 100 give 9. Swimming at 100 gains
    // 100 / 30 and climbing doubles to 5. A missing stat leaves its base speed, and Strength
    // changes none of the four.
    const SpeedCase cases[] = {
        {{}, 7.0f, 4.5f, 2.5f, 7.0f},
        {{{StatType::Run, 25}}, 7.5f, 4.5f, 2.5f, 7.0f},
        {{{StatType::Run, 100}, {StatType::Swim, 100}, {StatType::Climb, 100}, {StatType::Fly, 100}},
         9.0f,
         4.5f + 100.0f / 30.0f,
         5.0f,
         9.0f},
        {{{StatType::Strength, 80}}, 7.0f, 4.5f, 2.5f, 7.0f},
    };
    for (const SpeedCase& c : cases) {
        PlayerScript runner;
        runner.SetSpeeds(c.stats, 0.0f);
        EXPECT_FLOAT_EQ(runner.speeds.runSpeed, c.run);
        EXPECT_FLOAT_EQ(runner.speeds.swimSpeed, c.swim);
        EXPECT_FLOAT_EQ(runner.speeds.climbSpeed, c.climb);
        EXPECT_FLOAT_EQ(runner.speeds.flySpeed, c.fly);
    }
}

// The bonus is the gap beyond 2, capped at 1.5: 47.25 against 50 is 2.75 behind and gives 0.75,
// while 20 behind still gives 1.5. Exactly 2 behind, level or ahead gives 0.
TEST(RaceRules, RivalsCatchUpOnlyWhenMoreThanTwoUnitsBehind) {
    const struct {
        float rivalZ, playerZ, bonus;
    } cases[] = {{50.0f, 50.0f, 0.0f}, {48.0f, 50.0f, 0.0f}, {47.25f, 50.0f, 0.75f},
                 {46.5f, 50.0f, 1.5f}, {30.0f, 50.0f, 1.5f}, {60.0f, 50.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PlayerScript::CatchUpBonus(c.rivalZ, c.playerZ), c.bonus)
            << c.rivalZ << " vs " << c.playerZ;
}

TEST(RaceRules, TheLeaderIsTheSmallestValueAndTiesGoToTheFirstRegistered) {
    EXPECT_EQ(GameResources::LeaderIndex({}), 0);
    EXPECT_EQ(GameResources::LeaderIndex({5.0f, 5.0f, 7.0f}), 0);
    EXPECT_EQ(GameResources::LeaderIndex({5.0f, 3.0f, 3.0f}), 1);
    EXPECT_EQ(GameResources::LeaderIndex({9.0f, 8.0f, -1.0f}), 2);
}

TEST(RaceRules, TheRivalsAreTwoOpponentsThatGrowWithTheLevel) {
    const StatList base{{StatType::Strength, 30},
                        {StatType::Climb, 20},
                        {StatType::Swim, 20},
                        {StatType::Fly, 20},
                        {StatType::Run, 20}};
    for (std::int32_t level = 0; level < 60; ++level) {
        const StatList left = RivalStartStats(base, level, false);
        const StatList right = RivalStartStats(base, level, true);
        EXPECT_NE(RivalStrongStat(level, false), RivalStrongStat(level, true)) << "level " << level;
        EXPECT_NE(RivalStrongStat(level, false), StatType::Run) << "level " << level;
        EXPECT_NE(RivalStrongStat(level, true), StatType::Run) << "level " << level;
        const StatList later = RivalStartStats(base, level + 8, false);
        for (std::size_t i = 0; i < base.size(); ++i) {
            EXPECT_NE(left[i].value, right[i].value)
                << "level " << level << " stat " << i << ": no stat alike";
            EXPECT_GE(left[i].value, base[i].value);
            // The strong stat may be a different one eight levels on, so a stat that is strong at
            // either level is left out; growth is demanded only where neither value is the
            // favoured one.
            if (left[i].type != RivalStrongStat(level, false) &&
                later[i].type != RivalStrongStat(level + 8, false)) {
                EXPECT_GT(later[i].value, left[i].value) << "level " << level << " stat " << i;
            }
        }
    }
}

TEST(RaceRules, EachBranchSideHasItsSteeringRange) {
    const struct {
        NodeDirection side;
        float xMin, xMax;
    } cases[] = {{NodeDirection::None, -2.0f, 2.0f},
                 {NodeDirection::Right, 0.5f, 2.0f},
                 {NodeDirection::Left, -2.0f, -0.5f}};
    for (const auto& c : cases) {
        // Starts outside every expected range, so a bound that ClampFor failed to write would
        // show.
        LateralRange r{9.0f, 9.0f};
        ASSERT_TRUE(ClampFor(c.side, r));
        EXPECT_EQ(r.xMin, c.xMin);
        EXPECT_EQ(r.xMax, c.xMax);
    }
    LateralRange unchanged{1.0f, 1.5f};
    // 7 is none of the sides above: the call must return false and leave the range alone.
    EXPECT_FALSE(ClampFor(static_cast<NodeDirection>(7), unchanged));
    EXPECT_EQ(unchanged.xMin, 1.0f);
}

class WallBlows : public ::testing::Test {
protected:
    engine::Engine engine_;
    engine::HeadlessHost host_{engine_};
};

// 150 / 149 is just over 1, so that wall takes a second blow, while strength 150 needs exactly
// one.
TEST_F(WallBlows, AWallTakesTheCeilingOf150OverStrengthBlows) {
    const struct {
        float strength;
        int blows;  // 0: never breaks
    } cases[] = {{50.0f, 3}, {30.0f, 5}, {149.0f, 2}, {150.0f, 1}, {0.0f, 0}};
    for (const auto& c : cases) {
        auto& wall = engine::GameObject::Create("Wall").AddComponent<BrickWall>();
        host_.RunFrames(1);
        int blows = 0;
        // The cap of 20 ends the case with strength 0, which is then counted as 0 blows to match
        // the table; the slowest wall that breaks needs 5.
        while (!wall.broken() && blows < 20) {
            wall.GetDamage(c.strength, false);
            ++blows;
        }
        EXPECT_EQ(wall.broken() ? blows : 0, c.blows) << "Strength " << c.strength;
    }
}

// With 10 templates, of which 0 and 1 are tutorials, levels 0 and 9 keep their own. Later levels
// fit 2 + level % 8 over the eight others: 15 gives 2 + 7 = 9 and 16 wraps to 2. Once all are done
// the rows fit 2 + (level - 10) wrapped into 8: level 0 gives -10, which wraps to 6 and yields 8.
TEST(RaceRules, LevelChoiceSkipsTheTutorialsOnceEveryTemplateWasPlayed) {
    const struct {
        int level;
        bool allLevelsDone;
        int expected;
    } cases[] = {{0, false, 0},  {9, false, 9}, {10, false, 4}, {15, false, 9},
                 {16, false, 2}, {10, true, 2}, {0, true, 8},   {1, true, 9}};
    for (const auto& c : cases) {
        StandardAssets::Values::currentLevel = c.level;
        LevelManager m;
        m.levelCount = 10;
        m.tutorialLevels = {0, 1};
        m.allLevelsDone = c.allLevelsDone;
        m.SetValues();
        EXPECT_EQ(m.ChooseTemplate(), c.expected)
            << "level " << c.level << (c.allLevelsDone ? " all done" : "");
    }
    StandardAssets::Values::currentLevel = 0;
}

TEST(RaceRules, WithoutTutorialsLevelsCycleThroughEveryTemplate) {
    for (int level : {0, 3, 7, 23}) {
        StandardAssets::Values::currentLevel = level;
        LevelManager m;
        m.levelCount = 5;
        m.SetValues();
        EXPECT_EQ(m.ChooseTemplate(), level % 5);
    }
    StandardAssets::Values::currentLevel = 0;
    // The % operator would give -2 here; the wrapped index must stay within 0 to 7.
    EXPECT_EQ(WrapIndex(-2, 8), 6);
    // A count of 0 gives 0, where a plain remainder would divide by zero.
    EXPECT_EQ(WrapIndex(5, 0), 0);
}

}  // namespace
}  // namespace GenoSprint::testing
