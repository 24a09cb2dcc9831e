// A new player's first level with nothing but the screen to go by: from a fresh save, every touch is the one
// the hint's hand shows in the screen probe (a tap where it taps, a drag along its drag), and the level is
// won. Nothing here knows where the lab's things stand, nor where to steer.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "app/ScreenProbe.h"
#include "app/Subsystems.h"
#include "core/Values.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "race/CameraScript.h"
#include "race/PlayerScript.h"
#include "tests/app/FreshGame.h"

namespace GenoSprint::testing {
namespace {

using Json = nlohmann::json;

class FollowTheHand : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        BootAndConsent();
    }

    Json Probe() { return Json::parse(Probe::ProbeLine(engine::Time::frameCount())); }
    void Frames(int n) { host_.RunFrames(n); }

    static engine::Vector2 At(const Json& point) { return {point[0].get<float>(), point[1].get<float>()}; }

    // A press at `from`, a move to `to` at a finger's pace (none for a tap) and a release there.
    void Touch(engine::Vector2 from, engine::Vector2 to, bool drag) {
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

    // Does what the hand shows and notes it.
    void Follow(const Json& hint) {
        done_.push_back(hint["gesture"].get<std::string>());
        Touch(At(hint["from"]), At(hint["to"]), hint["gesture"] == "drag");
    }

    // Plays the lab as the hand shows until the race runs with a hint up; that probe line, or null.
    Json UntilTheRaceHint() {
        for (int frame = 0; frame < kLimitFrames; frame += kLookFrames) {
            Frames(kLookFrames);
            Json line = Probe();
            if (line["hint"].is_null()) continue;
            if (line["flow"]["race"].get<bool>()) return line;
            Follow(line["hint"]);
        }
        return nullptr;
    }

    // A player looks for a while before acting on a hint, and again after each touch.
    static constexpr int kLookFrames = 30;
    static constexpr int kLimitFrames = 60 * 150;

    std::vector<std::string> done_;
};

TEST_F(FollowTheHand, FirstLevelIsWonByDoingWhatTheHintShows) {
    bool sawRace = false;
    float steered = 0.0f;  // how far the hint's drags in the race moved the runner's steering target
    for (int frame = 0; frame < kLimitFrames && !StandardAssets::Values::levelCompleted;
         frame += kLookFrames) {
        Frames(kLookFrames);
        const Json line = Probe();
        const bool racing = line["flow"]["race"].get<bool>();
        sawRace = sawRace || racing;
        if (line["hint"].is_null()) continue;
        const PlayerScript* runner = PlayerScript::scr;
        const float before = runner ? runner->steering.vOffset.x : 0.0f;
        Follow(line["hint"]);
        if (racing && runner) steered += std::fabs(runner->steering.vOffset.x - before);
    }
    // Each hint once, in the order a player acts; the last one, in the race, goes once the player steers.
    const std::vector<std::string> expected{"tap", "drag", "tap", "drag"};
    EXPECT_EQ(done_, expected) << "tap the container, drag the syringe onto the dinosaur, tap the start pad, "
                                  "drag to steer; then no hint is left";
    EXPECT_TRUE(sawRace) << "the start pad never started the race";
    EXPECT_GT(steered, 0.5f) << "the drag the race's hint shows does not steer the runner";
    ASSERT_TRUE(StandardAssets::Values::levelCompleted.has_value()) << "the race never ended";
    EXPECT_TRUE(*StandardAssets::Values::levelCompleted) << "the level is won";
}

// The race's hint sits under the player's runner, where the course is already behind it: the course ahead
// (above the runner) stays clear.
TEST_F(FollowTheHand, TheSteeringHintShowsUnderThePlayersRunner) {
    const Json line = UntilTheRaceHint();
    ASSERT_FALSE(line.is_null()) << "no hint in the race";
    EXPECT_EQ(line["hint"]["gesture"], "drag");
    const Json& rects = line["rects"];
    ASSERT_TRUE(rects.contains("runner") && rects.contains("hint text") && rects.contains("hint hand"))
        << line;
    const float runnerBottom = rects["runner"][1].get<float>();
    for (const char* part : {"hint text", "hint hand"})
        EXPECT_LE(rects[part][1].get<float>() + rects[part][3].get<float>(), runnerBottom)
            << part << ": " << line;
    const float swingY = line["hint"]["from"][1].get<float>();
    EXPECT_LT(swingY, runnerBottom) << "the hand swings over the runner";
}

// A player who never steers keeps the hint through the race; it goes at the finish.
TEST_F(FollowTheHand, TheSteeringHintStaysUntilTheFinishWithoutADrag) {
    ASSERT_FALSE(UntilTheRaceHint().is_null()) << "no hint in the race";
    Frames(60 * 5);
    EXPECT_FALSE(Probe()["hint"].is_null()) << "gone without a drag";
    for (int frame = 0; frame < kLimitFrames && !StandardAssets::Values::levelCompleted; frame += kLookFrames)
        Frames(kLookFrames);
    ASSERT_TRUE(StandardAssets::Values::levelCompleted.has_value()) << "the race never ended";
    EXPECT_TRUE(Probe()["hint"].is_null()) << "still up on the podium";
}

struct SteerTouch {
    const char* name;
    engine::Vector2 move;  // from where the hint's drag starts, in pixels
    bool endsTheHint;
};

class SteerTouches : public FollowTheHand, public ::testing::WithParamInterface<SteerTouch> {};

// Only a sideways drag is steering; a tap, a drag up the screen or a finger's wobble leave the hint up.
TEST_P(SteerTouches, OnlyASidewaysDragEndsTheSteeringHint) {
    const Json line = UntilTheRaceHint();
    ASSERT_FALSE(line.is_null()) << "no hint in the race";
    const engine::Vector2 from = At(line["hint"]["from"]);
    const SteerTouch& touch = GetParam();
    Touch(from, from + touch.move, touch.move.x != 0.0f || touch.move.y != 0.0f);
    Frames(kLookFrames);
    EXPECT_EQ(Probe()["hint"].is_null(), touch.endsTheHint);
}

INSTANTIATE_TEST_SUITE_P(Touches, SteerTouches,
                         ::testing::Values(SteerTouch{"Tap", {0.0f, 0.0f}, false},
                                           SteerTouch{"DragUp", {0.0f, 200.0f}, false},
                                           SteerTouch{"Wobble", {10.0f, 0.0f}, false},
                                           SteerTouch{"DragRight", {60.0f, 0.0f}, true},
                                           SteerTouch{"DragLeft", {-60.0f, 0.0f}, true}),
                         [](const ::testing::TestParamInfo<SteerTouch>& touch) { return touch.param.name; });

// The start gate's banner hangs over the runners through the countdown; the camera that follows them after
// GO! passes the gate under it, never through it or just over it (where it hid the runners).
TEST_F(FollowTheHand, TheFollowingCameraPassesUnderTheStartBanner) {
    ASSERT_FALSE(UntilTheRaceHint().is_null()) << "no hint in the race";
    const engine::GameObject* banner = engine::GameObject::Find("Start banner");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(CameraScript::scr.get(), nullptr);
    bool passed = false;
    for (int frame = 0; frame < 60 * 10 && !passed; ++frame) {
        Frames(1);
        const engine::Vector3 camera = CameraScript::scr->transform().position();
        const engine::Vector3 board = banner->transform().position();
        if (std::fabs(camera.z - board.z) > 1.0f) {
            passed = camera.z > board.z;
            continue;
        }
        EXPECT_LT(camera.y, board.y - 1.0f) << "frame " << frame << ": the camera meets the banner";
    }
    EXPECT_TRUE(passed) << "the camera never passed the gate";
}

}  // namespace
}  // namespace GenoSprint::testing
