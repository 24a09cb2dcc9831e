// A runner on a small course built from a course text: the branch it takes by its side, the treadmill's
// speed, the climb's time, and the finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Subsystems.h"
#include "lab/StatScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "race/Course.h"
#include "race/CourseBuilder.h"
#include "race/EndMechanic.h"
#include "race/GameResources.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"
#include "tests/support/RaceRunner.h"

namespace GenoSprint::testing {
namespace {

// Drives runners frame by frame over courses parsed from text. Both fixtures set up in the same
// order: parse the course, make the engine and host, then create stats, race, course and runners
// between BeginBuild and EndBuild. After one frame the runners are handed over with
// SetLabPlayerToGame, and StartGame begins the race. ResetProcess runs before and after each
// fixture test, since the race keeps process-wide state. The last test needs none of this and
// calls FarthestAlong with plain numbers.
constexpr const char* kCourse = R"({"sections": [
    {"kind": "run", "length": 4},
    {"kind": "fork", "left": [{"kind": "run", "length": 6}], "right": [{"kind": "run", "length": 6}]},
    {"kind": "treadmill", "length": 10},
    {"kind": "climb", "length": 4, "height": 5},
    {"kind": "run", "length": 6},
    {"kind": "finish", "length": 4}]})";

class RunnerOnCourse : public ::testing::Test {
protected:
    void SetUp() override { ResetProcess(); }
    void TearDown() override { ResetProcess(); }

    // A rival runner (rivals never steer) on the side given by its starting offset.
    PlayerScript& Build(float side, std::int32_t run) {
        std::vector<std::string> errors;
        course_ = ParseCourse(kCourse, "test.json", errors);
        // A plain expectation, because ASSERT returns without a value and this method returns a
        // reference.
        EXPECT_TRUE(course_.has_value()) << (errors.empty() ? "" : errors.front());
        // A test may call Build again: the host made from the old engine goes before that engine
        // is replaced.
        host_.reset();
        engine_ = std::make_unique<engine::Engine>();
        host_ = std::make_unique<engine::HeadlessHost>(*engine_);
        engine_->BeginBuild();
        auto& stats = engine::GameObject::Create("Stats").AddComponent<StatScript>();
        // Only Run is given, so climbing stays at its base of 2.5 per second, which the climb's
        // timing counts on.
        stats.leftStats = {{StatType::Run, run}};
        engine::GameObject::Create("Race").AddComponent<GameResources>();
        BuildCourse(*course_).Init();
        engine::GameObject& g = engine::GameObject::Create("Runner");
        g.AddComponent<engine::SplineFollower>().motion.offset.x = side;
        auto& runner = g.AddComponent<PlayerScript>();
        engine_->EndBuild();
        host_->RunFrames(1);
        runner.SetLabPlayerToGame();
        GameResources::scr->StartGame();
        return runner;
    }
    // The name of the track the follower is on now. The tests look for parts of it, such as Fork,
    // left or Treadmill, so they depend on how the built tracks are named.
    std::string Track(const PlayerScript& r) const { return r.links.follower->spline()->gameObject().name(); }
    // Runs frames until `reached` holds, for at most a minute of play; false if it never did.
    template <typename Condition>
    bool RunUntil(Condition reached, int* frames = nullptr) {
        constexpr int kMaxFrames = 60 * 60;
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            // Tested before a frame runs, so a condition that already holds counts 0 frames.
            if (reached()) {
                if (frames) *frames = frame;
                return true;
            }
            host_->RunFrames(1);
        }
        return reached();
    }

    std::optional<Course> course_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

TEST_F(RunnerOnCourse, TheSideOfTheOffsetPicksTheBranchAndItsRange) {
    for (float side : {-0.9f, 0.0f, 0.9f}) {
        PlayerScript& r = Build(side, 0);
        ASSERT_TRUE(RunUntil([&] { return Track(r).find("Fork") != std::string::npos; })) << "never forked";
        // Only an offset below 0 goes left; the middle, 0, takes the right branch.
        const bool left = side < 0.0f;
        EXPECT_NE(Track(r).find(left ? "left" : "right"), std::string::npos) << "offset " << side;
        EXPECT_EQ(r.steering.xMin, left ? -2.0f : 0.5f);
        EXPECT_EQ(r.steering.xMax, left ? -0.5f : 2.0f);
        ASSERT_TRUE(RunUntil([&] { return Track(r).find("Treadmill") != std::string::npos; }))
            << "never merged";
        EXPECT_EQ(r.steering.xMin, -2.0f) << "the merge gives the whole track back";
    }
}

TEST_F(RunnerOnCourse, ATreadmillSlowsToSixTenthsAndAClimbRisesAtClimbSpeed) {
    PlayerScript& r = Build(0.9f, 100);
    ASSERT_TRUE(RunUntil([&] { return r.roadAction.lauf; })) << "never reached the treadmill";
    host_->RunFrames(15);  // past the next distance check
    // Run 100 gives 9, so the treadmill leaves 5.4. The 15 frames are a quarter of a second and
    // cover less than 2.5 units, well short of the treadmill's 10.
    EXPECT_FLOAT_EQ(r.links.follower->followSpeed, 9.0f * 0.6f);
    ASSERT_TRUE(RunUntil([&] { return r.roadAction.climb; })) << "never reached the wall";
    EXPECT_FLOAT_EQ(r.links.follower->followSpeed, 9.0f) << "leaving the treadmill";
    EXPECT_FLOAT_EQ(r.speeds.climbSpeed, 2.5f);
    int frames = 0;
    // Counting starts with the frame in which the climb was first seen. Rising 5 at 2.5 per second
    // takes 2 seconds, or 120 frames, and the tolerance allows two frames either way.
    ASSERT_TRUE(RunUntil([&] { return !r.roadAction.climb; }, &frames)) << "never reached the top";
    EXPECT_NEAR(frames / 60.0f, 5.0f / 2.5f, 2.0f / 60.0f) << "a 5 high wall at 2.5 per second";
    EXPECT_NE(Track(r).find("Run"), std::string::npos) << "continues on the track at the top";
    ASSERT_TRUE(RunUntil([&] { return r.ranking.end; })) << "never reached the end";
    EXPECT_FALSE(r.links.follower->follow) << "stopped at the end of the last track";
    EXPECT_TRUE(EndMechanic::scrEnd->firstaTimeEndReached == false) << "a runner without a body sends none";
}

constexpr const char* kWallCourse = R"({"sections": [
    {"kind": "run", "length": 4},
    {"kind": "run", "length": 10, "walls": [{"at": 6}]},
    {"kind": "finish", "length": 4}]})";

// Three runners with a body and a "Player" volume each, as the race scene makes them; none can break a wall.
class RunnersAtAWall : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcess();
        std::vector<std::string> errors;
        course_ = ParseCourse(kWallCourse, "wall.json", errors);
        ASSERT_TRUE(course_.has_value()) << (errors.empty() ? "" : errors.front());
        engine_ = std::make_unique<engine::Engine>();
        host_ = std::make_unique<engine::HeadlessHost>(*engine_);
        engine_->BeginBuild();
        auto& stats = engine::GameObject::Create("Stats").AddComponent<StatScript>();
        stats.leftStats = {{StatType::Run, 100}};  // the runner in the middle: first at the wall
        // Run 100 against 0 is a speed of 9 against 7. Neither list has Strength, and a wall
        // struck with strength 0 never breaks.
        stats.rightStats = {{StatType::Run, 0}};
        race_ = &engine::GameObject::Create("Race").AddComponent<GameResources>();
        BuildCourse(*course_).Init();
        // The side runners register first, so that a tie would go to them.
        Runner("Right side", 0.9f, true);
        Runner("Left side", -0.9f, true);
        middle_ = &Runner("Middle", 0.0f, false);
        engine_->EndBuild();
        host_->RunFrames(1);
        for (const auto& r : race_->players) r->SetLabPlayerToGame();
        race_->StartGame();
    }
    void TearDown() override {
        // The host goes before the engine it was made from, and both before the process-wide state
        // is reset.
        host_.reset();
        engine_.reset();
        ResetProcess();
    }

    // Hangs an empty body under the runner's mover and makes it the runner's mesh. The right flag
    // picks the stat list: the middle runner, with false, gets the fast left one.
    PlayerScript& Runner(const char* name, float side, bool right) {
        PlayerScript& runner = RaceRunner::WithBody(name, side);
        engine::GameObject& body = engine::GameObject::Create("Body");
        body.transform().SetParent(runner.links.trMoveLeftRight.get(), false);
        runner.right = right;
        runner.links.trMesh = &body.transform();
        return runner;
    }

    // Looks the runner up by identity. The index is its place in the race's list, the same
    // numbering that preFirst uses, or -1 if it is absent.
    int IndexOf(const PlayerScript* r) const {
        for (std::size_t i = 0; i < race_->players.size(); ++i)
            if (race_->players[i].get() == r) return static_cast<int>(i);
        return -1;
    }

    std::optional<Course> course_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessHost> host_;
    GameResources* race_ = nullptr;
    PlayerScript* middle_ = nullptr;
};

TEST_F(RunnersAtAWall, TheCrownStaysWithTheRunnerFarthestAlongWhileAllStandAtTheWall) {
    const auto allAtWall = [this] {
        for (const auto& r : race_->players)
            if (r->contacts.currentBrickwalls.empty()) return false;
        return true;
    };
    // Gives the slowest runner at most 600 frames, or 10 seconds, to arrive. The ranking is
    // updated by hand after each frame, so a holder can settle on the way.
    for (int frame = 0; frame < 600 && !allAtWall(); ++frame) {
        host_->RunFrames(1);
        race_->CheckFirstPlace();
    }
    ASSERT_TRUE(allAtWall()) << "every runner reaches the wall and none breaks it";
    // Two more seconds at the wall, checked after each frame, so that even a single-frame change
    // of holder fails.
    for (int frame = 0; frame < 120; ++frame) {
        host_->RunFrames(1);
        race_->CheckFirstPlace();
        ASSERT_EQ(race_->preFirst, IndexOf(middle_))
            << "frame " << frame << ": the runners beside it stand no farther along, only wider";
    }
}

TEST(RaceRules, TheCrownChangesHeadsOnlyWhenAnotherRunnerIsClearlyAhead) {
    const struct {
        std::vector<float> along;
        int current;
        int leader;
    } cases[] = {
        {{}, -1, -1},
        {{5.0f, 5.0f, 4.0f}, -1, -1},   // the start line: nobody clearly ahead, nobody crowned
        {{5.0f, 7.0f, 6.0f}, -1, 1},    // no holder yet: the farthest once clearly ahead of all
        {{10.0f, 10.2f, 9.0f}, 0, 0},   // a step ahead is not enough to take it
        {{10.0f, 10.5f, 10.9f}, 0, 2},  // clearly ahead: the farthest of those ahead
        {{10.0f, 9.0f, 20.0f}, 7, 2},   // a holder that no longer exists
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameResources::FarthestAlong(c.along, c.current, GameResources::kLeadMargin), c.leader)
            << "holder " << c.current << " of " << c.along.size();
}

}  // namespace
}  // namespace GenoSprint::testing
