// A new player's first level with nothing but the screen to go by: from a fresh save, every touch is the one
// the hint's hand shows in the screen probe (a tap where it taps, a drag along its drag), and the level is
// won. Nothing here knows where the lab's things stand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/ScreenProbe.h"
#include "app/Subsystems.h"
#include "core/Values.h"
#include "platform/device/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {
namespace {

using Json = nlohmann::json;

class FollowTheHand : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcess();
        engine::Application::SetPersistentDataPath(folder_.path());
        engine_.SetInputSource(&hand_);
        RegisterScenes();
        engine_.LoadSceneNow(kBootScene);
        ASSERT_TRUE(sdk_.dialog.Answer(engine::DialogAnswer::Positive)) << "the consent dialog";
    }
    void TearDown() override { ResetProcess(); }

    Json Probe() { return Json::parse(Probe::ProbeLine(engine::Time::frameCount())); }
    void Frames(int n) { host_.RunFrames(n); }

    static engine::Vector2 At(const Json& point) { return {point[0].get<float>(), point[1].get<float>()}; }

    // Does what the hand shows, at a finger's pace, and notes it.
    void Follow(const Json& hint) {
        const engine::Vector2 from = At(hint["from"]), to = At(hint["to"]);
        const bool drag = hint["gesture"] == "drag";
        done_.push_back(hint["gesture"].get<std::string>());
        hand_.Press(from);
        Frames(1);
        constexpr int kSteps = 30;
        for (int i = 1; drag && i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            hand_.Move(from + (to - from) * t);
            Frames(1);
        }
        hand_.Release(to);
        Frames(1);
    }

    SaveTest::TempFolder folder_;
    engine::Engine engine_;
    engine::HeadlessSdks sdk_{engine_};
    engine::HeadlessHost host_{engine_};
    Hand hand_;
    std::vector<std::string> done_;
};

TEST_F(FollowTheHand, FirstLevelIsWonByDoingWhatTheHintShows) {
    // A player looks for a while before acting on a hint, and again after each touch.
    constexpr int kLookFrames = 30;
    constexpr int kLimitFrames = 60 * 150;
    bool sawRace = false;
    for (int frame = 0; frame < kLimitFrames && !StandardAssets::Values::levelCompleted;
         frame += kLookFrames) {
        Frames(kLookFrames);
        const Json line = Probe();
        sawRace = sawRace || line["flow"]["race"].get<bool>();
        if (!line["hint"].is_null()) Follow(line["hint"]);
    }
    const std::vector<std::string> expected{"tap", "drag", "tap"};
    ASSERT_GE(done_.size(), expected.size()) << "the hint stopped showing what to do";
    EXPECT_EQ(std::vector<std::string>(done_.begin(), done_.begin() + 3), expected)
        << "tap the container, drag the syringe onto the dinosaur, tap the start pad";
    EXPECT_TRUE(sawRace) << "the start pad never started the race";
    ASSERT_TRUE(StandardAssets::Values::levelCompleted.has_value()) << "the race never ended";
    EXPECT_TRUE(*StandardAssets::Values::levelCompleted) << "the level is won";
}

}  // namespace
}  // namespace GenoSprint::testing
