// autoplay's race stakes: the gap between first and second is taken over the runners that finished,
// whoever they are; a race counts as tied when two of them crossed in the same frame; and each aim's
// verdict follows its figure.
#if GS_AUTOPLAY_REPORT
#include "tools/autoplay/Stakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Autoplay {
namespace {

Autopilot::PlayResult Race(const std::string& policy, double player, double left, double right) {
    const auto frame = [](double t) { return t < 0.0 ? -1 : static_cast<int>(std::lround(t * 60.0)); };
    Autopilot::PlayResult p;
    p.level = 2;
    p.policy = policy;
    p.finished = true;
    p.time = player;
    p.frame = frame(player);
    p.rivals[0] = left, p.rivals[1] = right;
    p.rivalFrames[0] = frame(left), p.rivalFrames[1] = frame(right);
    p.place = 1 + (left >= 0.0 && left < player ? 1 : 0) + (right >= 0.0 && right < player ? 1 : 0);
    return p;
}

const StakesAim& AimStarting(const Stakes& s, const std::string& start) {
    for (const StakesAim& a : s.aims)
        if (a.text.rfind(start, 0) == 0) return a;
    static const StakesAim none{"missing", "", false};
    ADD_FAILURE() << "no aim starting with " << start;
    return none;
}

TEST(Stakes, GapsTiesAndVerdictsFollowTheFinishes) {
    const Stakes s = JudgeStakes({
        Race("greedy", 30.0, 31.0, 32.0),  // the player first by 1 s
        Race("idle", 40.0, 35.0, 35.0),    // the rivals tie for first, in one frame
        Race("greedy", 28.0, 28.5, -1.0),  // a rival that never finished is no runner-up
    });
    EXPECT_DOUBLE_EQ(s.medianGap, 0.5);
    EXPECT_EQ(s.races, 3);
    EXPECT_DOUBLE_EQ(s.sameFrameShare, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(s.overallFirst.at("greedy"), 1.0);
    EXPECT_DOUBLE_EQ(s.overallFirst.at("idle"), 0.0);
    EXPECT_TRUE(AimStarting(s, "median gap").met);
    EXPECT_FALSE(AimStarting(s, "two runners").met);
    EXPECT_TRUE(AimStarting(s, "idle first").met);
    EXPECT_TRUE(AimStarting(s, "the build the course asks for").met);
    EXPECT_FALSE(AimStarting(s, "a random build").met) << "no random plays: nothing shows the aim holds";
    EXPECT_TRUE(AimStarting(s, "every level's median").met) << "30 and 40 s";
}

}  // namespace
}  // namespace Autoplay
#endif
