// The headless player plays through the real lab: it must inject (the start control waits for a first
// injection), reach the race and finish the level, under lab policies that inject one or several DNA.
#include "tools/autopilot/Autopilot.h"

#include <gtest/gtest.h>

#include "race/EndMechanic.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

class AutopilotPlay : public testing::TestWithParam<const char*> {};

TEST_P(AutopilotPlay, InjectsAndFinishesLevelOne) {
    SaveTest::TempFolder folder;
    Autopilot::PlayRequest request;
    request.level = 1;
    request.policy = GetParam();
    const Autopilot::PlayResult r = Autopilot::Play(request, folder.path());
    EXPECT_EQ(r.stuck, "");
    EXPECT_FALSE(r.build.empty()) << "no injection landed on the dinosaur";
    EXPECT_TRUE(r.finished);
    EXPECT_TRUE(r.reloaded);
}

INSTANTIATE_TEST_SUITE_P(Policies, AutopilotPlay, testing::Values("greedy", "random", "brute"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

// The place the game tells at the finish (the headless summary prints it) is the one the runners' arrivals
// give, and its time the one from GO! to the player's crossing.
TEST(AutopilotPlace, TheToldPlaceIsTheArrivalOrder) {
    for (const char* policy : {"idle", "greedy"}) {
        SaveTest::TempFolder folder;
        std::vector<GenoSprint::Placing> told;
        GenoSprint::EndMechanic::onPlayerPlaced.push_back(
            [&told](const GenoSprint::Placing& p) { told.push_back(p); });
        Autopilot::PlayRequest request;
        request.level = 9;
        request.policy = policy;
        const Autopilot::PlayResult r = Autopilot::Play(request, folder.path());
        GenoSprint::EndMechanic::onPlayerPlaced.pop_back();
        ASSERT_TRUE(r.finished) << policy << ": " << r.stuck;
        ASSERT_EQ(told.size(), 1u) << policy;
        EXPECT_EQ(told[0].level, 10) << "the level as the screen shows it";
        EXPECT_EQ(told[0].place, r.place) << policy;
        EXPECT_EQ(told[0].runners, 3);
        EXPECT_NEAR(told[0].seconds, r.time, 2.0 / 60.0) << policy;
    }
}

// A play's outcome depends on its request alone, not on the plays the same process ran before it: a worker
// runs many plays in turn, and the report must not change with how they are shared out among workers.
TEST(AutopilotRepeat, SameRequestSameOutcomeWhateverRanBefore) {
    SaveTest::TempFolder folder;
    Autopilot::PlayRequest request;
    request.level = 12;  // rivals with parts, which are picked at random
    request.policy = "random";
    request.seed = 7;
    const Autopilot::PlayResult first = Autopilot::Play(request, folder.path());
    Autopilot::PlayRequest other;
    other.level = 4;
    other.seed = 99;
    Autopilot::Play(other, folder.path());
    const Autopilot::PlayResult again = Autopilot::Play(request, folder.path());
    EXPECT_EQ(again.build, first.build);
    EXPECT_TRUE(again.script == first.script) << "the touches differ";
    EXPECT_EQ(again.time, first.time);
    EXPECT_EQ(again.place, first.place);
    EXPECT_EQ(again.rivals[0], first.rivals[0]);
    EXPECT_EQ(again.rivals[1], first.rivals[1]);
}

}  // namespace
