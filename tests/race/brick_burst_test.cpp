// A broken wall's bricks: thrown by the wall's seed, they bounce once or twice, come to rest lying flat on
// the road within its width, and the merged rubble takes their place where they lie, at any frame rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessHost.h"
#include "race/BrickBurst.h"
#include "race/BrickWall.h"
#include "tests/support/CaseNames.h"

namespace GenoSprint::testing {
namespace {

using engine::Vector3;

// A wall of four rows of `columns` bricks, `width` wide, as the course builds it.
std::vector<Vector3> WallOf(int columns, float width) {
    // Centres come row by row from the bottom, left to right, so brick (row, c) has index row *
    // columns + c. For 6 columns over 5.0 a brick takes 0.833, the first centre lies at x = -2.083
    // and the last of the row at 2.083; the rows lie at y = 0.25, 0.75, 1.25 and 1.75.
    std::vector<Vector3> centres;
    const float brick = width / static_cast<float>(columns);
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < columns; ++c)
            centres.push_back(
                {-width * 0.5f + brick * (static_cast<float>(c) + 0.5f), 0.25f + 0.5f * row, 0.0f});
    return centres;
}

// The lowest point of a brick of `size` as it lies.
float Underside(const BrickFall::Piece& p, Vector3 size) {
    float lowest = 1e9f;
    // The three bits of `corner` pick the sign on each axis, so 0 to 7 visit all eight corners: 5
    // is binary 101 and gives +x, -y, +z. Each corner is turned with the piece before its height
    // is read, so the result holds for a tilted brick too.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{(corner & 1 ? 0.5f : -0.5f) * size.x, (corner & 2 ? 0.5f : -0.5f) * size.y,
                            (corner & 4 ? 0.5f : -0.5f) * size.z};
        lowest = std::min(lowest, (p.position + p.rotation() * local).y);
    }
    return lowest;
}

// One wall to throw. The wall is centred on x = 0 and the road's limits are given from that
// centre, so they need not be symmetric: the right_half wall spans -1.25 to 1.25 on a road from
// -3.75 to 1.25 and ends at the road's right edge.
struct WallCase {
    const char* name;
    int columns;
    float width;
    BrickFall::Road road;
    std::uint64_t seed;
};

class BrickFallCases : public ::testing::TestWithParam<WallCase> {};

TEST_P(BrickFallCases, EveryBrickBouncesAtMostTwiceAndLiesFlatOnTheRoad) {
    const WallCase& c = GetParam();
    // Bricks are a little smaller than their places in the wall: 5.0 / 6 * 0.94 gives a width of
    // 0.783 where a column takes 0.833, and a height of 0.46 where a row takes 0.5.
    const Vector3 size{c.width / static_cast<float>(c.columns) * 0.94f, 0.46f, 0.5f};
    BrickFall fall;
    fall.Launch(WallOf(c.columns, c.width), size, c.road, c.seed);
    int steps = 0;
    // The cap of 1000 steps makes a fall that never comes to rest fail at the assertion below
    // instead of hanging the test.
    while (!fall.still() && steps < 1000) {
        fall.Step();
        ++steps;
    }
    ASSERT_TRUE(fall.still());
    EXPECT_LT(fall.elapsed(), BrickFall::kLongest) << "every brick came to rest by itself";
    int bounced = 0;
    for (const BrickFall::Piece& p : fall.pieces()) {
        EXPECT_GE(p.bounces, 1);
        EXPECT_LE(p.bounces, BrickFall::kMostBounces);
        // The comparison counts as 0 or 1, so this adds up the bricks that bounced more than once.
        bounced += p.bounces > 1;
        EXPECT_NEAR(Underside(p, size), 0.0f, 1e-3f) << "on the road, not in it or over it";
        // std::remainder measures the distance to the nearest multiple of 90, on either side:
        // 89.9995 gives -0.0005 and 180.0005 gives 0.0005. A plain modulo would turn the first
        // into 89.9995 and fail a brick that lies flat.
        EXPECT_NEAR(std::remainder(p.tumble, 90.0f), 0.0f, 1e-3f) << "on one of its faces";
        // The limits hold for the brick's centre; its ends are not tested.
        EXPECT_GE(p.position.x, c.road.minX);
        EXPECT_LE(p.position.x, c.road.maxX);
        // The centres from WallOf start at z = 0, so this asks for at least half a unit of travel
        // from every brick.
        EXPECT_GT(p.position.z, 0.5f) << "thrown on, away from the runners";
    }
    // Counted over the whole wall, since a single brick may well stop after its first bounce.
    EXPECT_GT(bounced, 0) << "some bricks bounce before they lie down";
}

// The first two cases differ only in their seed, so the rules are tried on two different throws of
// one wall.
INSTANTIATE_TEST_SUITE_P(Walls, BrickFallCases,
                         ::testing::Values(WallCase{"whole_road", 6, 5.0f, {-2.5f, 2.5f}, 11},
                                           WallCase{"whole_road_other_seed", 6, 5.0f, {-2.5f, 2.5f}, 12},
                                           WallCase{"right_half", 3, 2.5f, {-3.75f, 1.25f}, 7},
                                           WallCase{"one_brick", 1, 0.8f, {-0.6f, 0.6f}, 3}),
                         [](const ::testing::TestParamInfo<WallCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(BrickFall, TheSameSeedThrowsTheSameWayAndAnotherSeedAnother) {
    // Launches the wall with the given seed, runs it to rest in one call and flattens each piece
    // into five floats: the three of its position, its yaw and its tumble.
    const auto settle = [](std::uint64_t seed) {
        BrickFall fall;
        fall.Launch(WallOf(6, 5.0f), {0.78f, 0.46f, 0.5f}, {-2.5f, 2.5f}, seed);
        fall.Settle();
        std::vector<float> out;
        for (const BrickFall::Piece& p : fall.pieces())
            out.insert(out.end(), {p.position.x, p.position.y, p.position.z, p.yaw, p.tumble});
        return out;
    };
    // Compared bit for bit, without a tolerance: the same seed must repeat the very same
    // arithmetic.
    EXPECT_EQ(settle(5), settle(5));
    // One differing float among all the bricks is enough here.
    EXPECT_NE(settle(5), settle(6));
}

// A wall as the course builds it, with a headless engine to run it.
class BrokenWall : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& g = engine::GameObject::Create("BrickWall");
        g.AddComponent<engine::Animator>();
        wall_ = &g.AddComponent<BrickWall>();
        burst_ = &g.AddComponent<BrickBurst>();
        // The seed 42, the width 5.0 and the road limits are repeated in
        // TheBricksComeToRestWhereTheRubbleLies, which works out the same fall by itself. Change
        // them in both places.
        burst_->Build(5.0f, {-2.5f, 2.5f}, 42, std::make_shared<engine::Material>("Painted"));
        // The object is created bare, so its children can be looked up only after the components
        // are added and Build has run. A failed assertion below makes gtest skip the test body,
        // which may then use both pointers unchecked.
        bricks_ = g.transform().Find("Bricks");
        rubble_ = g.transform().Find("Rubble");
        ASSERT_NE(bricks_, nullptr);
        ASSERT_NE(rubble_, nullptr);
    }

    // Copies the local positions out in child order, so a snapshot stays as it was while the
    // bricks move on and two snapshots can be compared brick by brick.
    std::vector<Vector3> BrickPositions() const {
        std::vector<Vector3> out;
        out.reserve(static_cast<std::size_t>(bricks_->childCount()));
        for (int i = 0; i < bricks_->childCount(); ++i) out.push_back(bricks_->GetChild(i)->localPosition());
        return out;
    }

    // The fixture holds only the engine; each test makes its own host, because the frame time is
    // fixed when the host is made. The pointers below do not own what they point to.
    engine::Engine engine_;
    BrickWall* wall_ = nullptr;
    BrickBurst* burst_ = nullptr;
    engine::Transform* bricks_ = nullptr;
    engine::Transform* rubble_ = nullptr;
};

TEST_F(BrokenWall, StandsUntilBrokenThenItsBricksFlyAndTheRubbleTakesTheirPlace) {
    engine::HeadlessHost host(engine_);
    const std::vector<Vector3> standing = BrickPositions();
    host.RunFrames(30);
    EXPECT_EQ(BrickPositions(), standing) << "a whole wall keeps its bricks in place";
    EXPECT_FALSE(rubble_->gameObject().activeSelf());
    // The address of the pieces' storage, kept to compare after the break: a burst that allocated
    // a new list would show a different one.
    const BrickFall::Piece* pool = burst_->fall().pieces().data();

    wall_->Break();
    host.RunFrames(10);
    EXPECT_TRUE(burst_->flying());
    EXPECT_NE(BrickPositions(), standing);
    EXPECT_EQ(burst_->fall().pieces().data(), pool) << "the burst reuses the pool made with the wall";

    // Waits for the flight to end, with a limit of 300 frames so that a burst which never finishes
    // fails here.
    ASSERT_TRUE(host.RunUntil([&] { return !burst_->flying(); }, 60 * 5));
    EXPECT_FALSE(bricks_->gameObject().activeSelf());
    EXPECT_TRUE(rubble_->gameObject().activeSelf());
    EXPECT_FALSE(burst_->enabled()) << "nothing left to do once the rubble lies";
}

// The rubble is worked out when the wall is built; the bricks must fly to exactly where it lies, and as
// fast, whatever the frame rate (else the rubble would jump into view beside them).
class BrokenWallAtFrameRate : public BrokenWall, public ::testing::WithParamInterface<float> {};

TEST_P(BrokenWallAtFrameRate, TheBricksComeToRestWhereTheRubbleLies) {
    // The host's second argument is the length of a frame in seconds, so 144 frames per second
    // become steps of about 0.0069 s.
    engine::HeadlessHost host(engine_, 1.0f / GetParam());
    BrickFall expected;
    std::vector<Vector3> starts = BrickPositions();
    // Must match the fixture's Build: the same starts, brick size, road and seed. This fall is
    // then settled at once, without frames, and gives the resting places that the flight in the
    // engine has to reach.
    expected.Launch(starts, {5.0f / 6.0f * 0.94f, 0.46f, 0.5f}, {-2.5f, 2.5f}, 42);
    expected.Settle();
    wall_->Break();
    // The flight keeps to the game's clock: half a second of frames is half a second of flight.
    host.RunFrames(static_cast<int>(GetParam() * 0.5f));
    // The half second is 15 frames at 30 fps, 30 at 60 and 72 at 144. The flight advances in steps
    // of its own length, which need not end where a frame ends, so one and a half steps of
    // difference are allowed.
    EXPECT_NEAR(burst_->fall().elapsed(), 0.5f, 1.5f * BrickFall::kStep);
    std::vector<Vector3> last;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Recorded before the flight is asked about, so when the wait ends `last` holds the
            // positions of the very frame in which flying() turned false.
            last = BrickPositions();
            return !burst_->flying();
        },
        static_cast<int>(GetParam() * 5.0f)));
    // Stops here on different counts, since the loop below uses one index for both lists. Child i
    // of Bricks must be piece i of the fall.
    ASSERT_EQ(last.size(), expected.pieces().size());
    for (std::size_t i = 0; i < last.size(); ++i) {
        EXPECT_NEAR(last[i].x, expected.pieces()[i].position.x, 1e-5f) << "brick " << i;
        EXPECT_NEAR(last[i].y, expected.pieces()[i].position.y, 1e-5f) << "brick " << i;
        EXPECT_NEAR(last[i].z, expected.pieces()[i].position.z, 1e-5f) << "brick " << i;
    }
    // The rubble covers just what the bricks covered as they came to rest.
    engine::Bounds bricks = bricks_->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>()->bounds();
    // Starts at 1 because the box already holds brick 0. Each pass widens it to the lowest and
    // highest corner seen so far, which ends as the box around all bricks.
    for (int i = 1; i < bricks_->childCount(); ++i) {
        const engine::Bounds b =
            bricks_->GetChild(i)->gameObject().GetComponent<engine::MeshRenderer>()->bounds();
        bricks.SetMinMax(Vector3::Min(bricks.min(), b.min()), Vector3::Max(bricks.max(), b.max()));
    }
    const engine::Bounds rubble = rubble_->gameObject().GetComponent<engine::MeshRenderer>()->bounds();
    // Measures the distance between the two boxes' corners, so a shift on any axis counts.
    EXPECT_LT((rubble.min() - bricks.min()).magnitude(), 1e-3f);
    EXPECT_LT((rubble.max() - bricks.max()).magnitude(), 1e-3f);
}

// Each rate runs as a test of its own with a fresh fixture, so a failure names the rate that
// caused it.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BrokenWallAtFrameRate, ::testing::Values(30.0f, 60.0f, 144.0f),
                         [](const ::testing::TestParamInfo<float>& p) {
                             return CaseNames::Number(p.param) + "fps";
                         });

}  // namespace
}  // namespace GenoSprint::testing
