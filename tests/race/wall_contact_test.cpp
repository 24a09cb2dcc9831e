// Bodies that meet walls: three runners with a body each, kept apart sideways as in the race, run a course
// and strike its brick walls until they give way. In every frame no body is inside a brick wall or a
// climbing wall; a runner at a brick wall stands with its body at the bricks' face and stays there until the
// wall breaks; a climber climbs on the climbing wall's face; everyone reaches the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "lab/StatScript.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineFollower.h"
#include "race/BrickWall.h"
#include "race/Course.h"
#include "race/CourseBuilder.h"
#include "race/GameResources.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceLook.h"
#include "race/RaceNames.h"
#include "race/RunnerSpacing.h"
#include "tests/support/RaceRunner.h"

namespace GenoSprint::testing {
namespace {

struct Box {
    engine::Vector3 min, max;
};

// How deep one box is inside another: the smallest overlap over the three axes (zero or less: apart).
float DepthOf(const Box& body, const Box& wall) {
    return std::min({body.max.x - wall.min.x, wall.max.x - body.min.x, body.max.y - wall.min.y,
                     wall.max.y - body.min.y, body.max.z - wall.min.z, wall.max.z - body.min.z});
}

// What an object draws, as one box in the world: every active renderer in its hierarchy.
std::optional<Box> DrawnBox(const engine::GameObject& g) {
    std::optional<Box> box;
    for (const engine::Renderer* r : g.GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        if (!box) box = Box{b.min(), b.max()};
        box->min = engine::Vector3::Min(box->min, b.min());
        box->max = engine::Vector3::Max(box->max, b.max());
    }
    return box;
}

struct WallCourse {
    const char* name;
    // A course's text, or the path of a shipped course ("Levels/L13").
    const char* course;
    // The runners' sides; a fork sends each to the branch on its side (the right one from 0 up).
    std::array<float, 3> sides;
    // The frame time: a slow phone's frames carry a runner farther between two contact checks.
    float frameSeconds = 1.0f / 60.0f;
    friend void PrintTo(const WallCourse& c, std::ostream* os) { *os << c.name; }
};

constexpr const char* kOneWall = R"({"sections": [
    {"kind": "run", "length": 4},
    {"kind": "run", "length": 10, "walls": [{"at": 6}]},
    {"kind": "finish", "length": 4}]})";

constexpr const char* kClimb = R"({"sections": [
    {"kind": "run", "length": 6},
    {"kind": "climb", "length": 4, "height": 3},
    {"kind": "run", "length": 6},
    {"kind": "finish", "length": 4}]})";

// The wall stands where the branch has only just parted: the road still runs slanted there.
constexpr const char* kBendingWall = R"({"sections": [
    {"kind": "run", "length": 6},
    {"kind": "fork", "left": [{"kind": "run", "length": 31}],
                     "right": [{"kind": "run", "length": 31, "walls": [{"at": 7.8}]}]},
    {"kind": "finish", "length": 4}]})";

const WallCourse kWallCourses[] = {
    {"BrickWall", kOneWall, {-1.25f, 0.0f, 1.25f}},
    {"BrickWallInSlowFrames", kOneWall, {-1.25f, 0.0f, 1.25f}, 1.0f / 15.0f},
    {"ClimbingWall", kClimb, {-1.25f, 0.0f, 1.25f}},
    {"ClimbingWallInSlowFrames", kClimb, {-1.25f, 0.0f, 1.25f}, 1.0f / 15.0f},
    {"WallWhereABranchBends", kBendingWall, {0.0f, 0.6f, 1.25f}},
    {"WallWhereABranchBendsInSlowFrames", kBendingWall, {0.0f, 0.6f, 1.25f}, 1.0f / 15.0f},
    // The shipped course whose right branch has such a wall, with another past a mine.
    {"CrocCanalRightBranch", "Levels/L13", {0.0f, 0.6f, 1.25f}},
};

class BodiesAtWalls : public ::testing::TestWithParam<WallCourse> {
protected:
    static constexpr float kContact = 0.002f;         // touching a face, as a contact needs
    static constexpr float kClimbingGap = 0.05f;      // a climber's body at most this far from the face
    static constexpr int kFramesBetweenStrikes = 30;  // as the attack animation strikes
    static constexpr int kMaxFrames = 60 * 120;

    void SetUp() override {
        ResetProcess();
        std::vector<std::string> errors;
        const std::string text = GetParam().course;
        course_ = text.front() == '{' ? ParseCourse(text, "walls.json", errors) : ReadCourse(text, errors);
        ASSERT_TRUE(course_.has_value()) << (errors.empty() ? "" : errors.front());
        engine_ = std::make_unique<engine::Engine>();
        host_ = std::make_unique<engine::HeadlessHost>(*engine_, GetParam().frameSeconds);
        engine_->BeginBuild();
        auto& stats = engine::GameObject::Create("Stats").AddComponent<StatScript>();
        stats.leftStats = stats.rightStats = {{StatType::Run, 50}, {StatType::Strength, 25}};
        race_ = &engine::GameObject::Create("Race").AddComponent<GameResources>();
        race_->gameObject().AddComponent<RunnerSpacing>();
        level_ = &BuildCourse(*course_);
        level_->Init();
        for (float side : GetParam().sides) runners_.push_back(&Runner(side));
        engine_->EndBuild();
        host_->RunFrames(1);
        for (PlayerScript* r : runners_) r->SetLabPlayerToGame();
        race_->StartGame();
        FindWalls(level_->transform());
    }
    void TearDown() override {
        host_.reset();
        engine_.reset();
        ResetProcess();
    }

    // A runner whose drawn body has a snout reaching past the front of its volume, as the dinosaurs' do.
    PlayerScript& Runner(float side) {
        PlayerScript& runner = RaceRunner::WithBody("Runner " + std::to_string(runners_.size()), side);
        runner.right = side > 0.0f;
        engine::GameObject& drawn = engine::GameObject::Create("Body");
        drawn.transform().SetParent(runner.links.trMoveLeftRight.get(), false);
        // Turned round at the hand-over, the body's -z points ahead: the snout reaches 0.5 ahead of the
        // mover.
        RaceLook::Shape("Snout", &drawn.transform(), engine::PrimitiveType::Cube, {0.0f, 1.2f, -1.0f},
                        {0.4f, 0.3f, 0.5f}, RaceLook::Paint("Snout", engine::Color::white()));
        runner.links.trMesh = &drawn.transform();
        runner.links.scale = 1.0f;
        return runner;
    }

    void FindWalls(engine::Transform& t) {
        if (BrickWall* w = t.gameObject().GetComponent<BrickWall>()) brickWalls_.push_back(w);
        if (t.gameObject().name() == "ClimbWall") climbingWalls_.push_back(&t.gameObject());
        for (engine::Transform* child : t.children()) FindWalls(*child);
    }

    // The body: its volume and what is drawn of it.
    static Box BodyOf(const PlayerScript& r) {
        const auto* volume = r.links.trMoveLeftRight->gameObject().GetComponent<engine::BoxCollider>();
        Box body{volume->bounds().min, volume->bounds().max};
        if (const std::optional<Box> drawn = DrawnBox(r.links.trMesh->gameObject())) {
            body.min = engine::Vector3::Min(body.min, drawn->min);
            body.max = engine::Vector3::Max(body.max, drawn->max);
        }
        return body;
    }

    // Checks every body against every wall after a frame; false (with a failure) at the first fault.
    bool CheckFrame(int frame) {
        for (std::size_t i = 0; i < runners_.size(); ++i) {
            const PlayerScript& r = *runners_[i];
            const Box body = BodyOf(r);
            for (const BrickWall* wall : brickWalls_) {
                const std::optional<Box> bricks = DrawnBox(wall->gameObject());
                if (wall->broken() || !bricks) continue;
                const float depth = DepthOf(body, *bricks);
                EXPECT_LE(depth, kContact)
                    << "frame " << frame << ": runner " << i << " is inside a brick wall";
                if (depth > kContact) return false;
            }
            for (const engine::GameObject* wall : climbingWalls_) {
                const std::optional<Box> rock = DrawnBox(*wall);
                const float depth = rock ? DepthOf(body, *rock) : 0.0f;
                EXPECT_LE(depth, kContact)
                    << "frame " << frame << ": runner " << i << " is inside a climbing wall";
                if (depth > kContact) return false;
                const bool onThisWall = rock && body.max.z > rock->min.z - 1.0f && body.max.z < rock->max.z;
                if (!r.roadAction.climb || !onThisWall) continue;
                const float gap = rock->min.z - body.max.z;
                EXPECT_LE(gap, kClimbingGap)
                    << "frame " << frame << ": runner " << i << " climbs off the face";
                if (gap > kClimbingGap) return false;
            }
        }
        return true;
    }

    // Every runner at a standing brick wall strikes it now and then; one that was at a wall that still
    // stands is at it still, having stopped with its body at the wall's face.
    bool StrikeAndHold(int frame) {
        for (std::size_t i = 0; i < runners_.size(); ++i) {
            PlayerScript& r = *runners_[i];
            const BrickWall* held = heldWall_[i];
            const auto& walls = r.contacts.currentBrickwalls;
            if (held && !held->broken() && std::find(walls.begin(), walls.end(), held) == walls.end()) {
                ADD_FAILURE() << "frame " << frame << ": runner " << i << " left a wall that still stands";
                return false;
            }
            heldWall_[i] = walls.empty() ? nullptr : walls.front().get();
            framesAtWall_[i] = walls.empty() ? 0 : framesAtWall_[i] + 1;
            if (walls.empty()) continue;
            const std::optional<Box> bricks = DrawnBox(walls.front()->gameObject());
            const float depth = bricks ? DepthOf(BodyOf(r), *bricks) : 0.0f;
            // The trigger reaches a little ahead of the drawn bricks (their cracks show on its face).
            EXPECT_GT(depth, -0.08f) << "frame " << frame << ": runner " << i << " stopped short of the wall";
            if (depth <= -0.08f) return false;
            if (framesAtWall_[i] % kFramesBetweenStrikes == 0) r.Attack();
        }
        return true;
    }

    bool AllFinished() const {
        return std::all_of(runners_.begin(), runners_.end(),
                           [](const PlayerScript* r) { return r->ranking.end; });
    }

    std::optional<Course> course_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessHost> host_;
    GameResources* race_ = nullptr;
    LevelValues* level_ = nullptr;
    std::vector<PlayerScript*> runners_;
    std::vector<BrickWall*> brickWalls_;
    std::vector<engine::GameObject*> climbingWalls_;
    std::array<const BrickWall*, 3> heldWall_{};
    std::array<int, 3> framesAtWall_{};
};

TEST_P(BodiesAtWalls, StopAtTheBricksClimbOnTheFaceAndNeverEnterAWall) {
    ASSERT_FALSE(brickWalls_.empty() && climbingWalls_.empty()) << "the course has no wall";
    std::array<bool, 3> climbed{};
    int frame = 0;
    for (; frame < kMaxFrames && !AllFinished(); ++frame) {
        host_->RunFrames(1);
        for (std::size_t i = 0; i < runners_.size(); ++i)
            climbed[i] = climbed[i] || runners_[i]->roadAction.climb;
        if (!CheckFrame(frame) || !StrikeAndHold(frame)) return;
    }
    EXPECT_TRUE(AllFinished()) << "after " << frame << " frames some runner still stands on the course";
    for (const BrickWall* wall : brickWalls_)
        EXPECT_TRUE(wall->broken()) << "a brick wall on the way was never struck down";
    for (std::size_t i = 0; i < runners_.size() && !climbingWalls_.empty(); ++i) {
        EXPECT_TRUE(climbed[i]) << "runner " << i << " never climbed";
    }
}

INSTANTIATE_TEST_SUITE_P(Courses, BodiesAtWalls, ::testing::ValuesIn(kWallCourses),
                         [](const ::testing::TestParamInfo<WallCourse>& c) {
                             return std::string(c.param.name);
                         });

}  // namespace
}  // namespace GenoSprint::testing
