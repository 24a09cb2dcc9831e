// The headless player plays through the real lab: it must inject (the start control waits for a first
// injection), reach the race and finish the level, under lab policies that inject one or several DNA.
#include "tools/autopilot/Autopilot.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Policies, AutopilotPlay, testing::Values("greedy", "random", "brute"));

}  // namespace
