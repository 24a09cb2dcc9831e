// The world around a course: the scenery follows from the level's seed alone, keeps clear of the runners'
// corridor in every zone, and the ground runs on to the horizon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/WorldMesh.h"
#include "race/Course.h"
#include "race/CourseBuilder.h"
#include "race/Scenery.h"

namespace GenoSprint::testing {
namespace {

using engine::Vector3;

// Builds the world and the kerbs of a course into a live engine and checks the finished meshes,
// not the calls that made them. The fixture opens a build in SetUp and keeps it open for the whole
// test body, so a test can create objects at once. Scenery and ground tests go from Plan through
// Built, which returns bare vertices to compare or measure. The kerb tests parse a course from
// JSON, gather the top faces with KerbTops and test them in pairs with Overlap. A last test needs
// no engine and draws from the random source alone.
class WorldAroundCourse : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcess();
        engine_ = std::make_unique<engine::Engine>();
        host_ = std::make_unique<engine::HeadlessHost>(*engine_);
        engine_->BeginBuild();
    }
    void TearDown() override {
        engine_->EndBuild();
        // The host was constructed on a reference to the engine, so it has to go before the engine
        // does.
        host_.reset();
        engine_.reset();
        ResetProcess();
    }

    // The vertices of every mesh whose object's name starts with `prefix`, built for the plan.
    std::vector<Vector3> Built(const WorldPlan& plan, const std::string& prefix) {
        // Each call makes a new parent, so a second call in the same test reads only its own world
        // and not the one built before.
        engine::GameObject& parent = engine::GameObject::Create("Level");
        BuildWorld(&parent.transform(), plan, std::make_shared<engine::Material>("Ground"));
        std::vector<Vector3> all;
        // BuildWorld's result is read as the parent's first child, and only that child's direct
        // children are searched. Vertices are returned as the mesh stores them, with no object
        // transform applied, and the tests compare them directly with the plan's coordinates.
        engine::Transform* world = parent.transform().GetChild(0);
        for (int i = 0; world && i < world->childCount(); ++i) {
            engine::GameObject& g = world->GetChild(i)->gameObject();
            // rfind with position 0 can match only at the very start, which makes this a prefix
            // test; a name that merely contains the prefix is skipped.
            if (g.name().rfind(prefix, 0) != 0) continue;
            const auto* filter = g.GetComponent<engine::MeshFilter>();
            if (filter && filter->sharedMesh)
                all.insert(all.end(), filter->sharedMesh->vertices().begin(),
                           filter->sharedMesh->vertices().end());
        }
        return all;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

WorldPlan Plan(int zone, std::uint64_t seed) {
    // The values fill WorldPlan's members in their declared order, so reordering that struct
    // changes this plan. Only zone and seed vary, so two plans with one zone can differ only
    // through the seed.
    return {3.0f, 40.0f, 260.0f, -0.6f, zone, seed};
}

TEST_F(WorldAroundCourse, TheSameSeedBuildsTheSameSceneryAndAnotherSeedAnother) {
    const std::vector<Vector3> first = Built(Plan(0, 11), "Scenery");
    const std::vector<Vector3> again = Built(Plan(0, 11), "Scenery");
    const std::vector<Vector3> other = Built(Plan(0, 12), "Scenery");
    // Two empty worlds would also compare equal, so the comparison means something only once there
    // are vertices.
    ASSERT_FALSE(first.empty());
    // The three-iterator std::equal takes the second range's length on trust. The sizes must match
    // first, or it could read past the end of again.
    ASSERT_EQ(first.size(), again.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin()));
    // A different vertex count already proves the scenery differs, and the short circuit then
    // keeps std::equal from running over ranges of unequal length.
    EXPECT_FALSE(first.size() == other.size() && std::equal(first.begin(), first.end(), other.begin()));
}

TEST_F(WorldAroundCourse, NoSceneryStandsInTheRunnersCorridorInAnyZone) {
    for (int zone = 0; zone < 4; ++zone)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            const WorldPlan plan = Plan(zone, seed);
            const std::vector<Vector3> props = Built(plan, "Scenery");
            // With no vertices, nearest would stay at 1e9 and the corridor check would pass
            // without having tested anything.
            ASSERT_FALSE(props.empty()) << "zone " << zone;
            float nearest = 1e9f;
            // Only the sideways distance counts, whatever the vertex's z, so the corridor is kept
            // clear along its whole line and not just between start and end.
            for (const Vector3& v : props) nearest = std::min(nearest, std::abs(v.x - plan.middleX));
            EXPECT_GE(nearest, kCorridorHalfWidth) << "zone " << zone << ", seed " << seed;
        }
}

TEST_F(WorldAroundCourse, TheGroundReachesTheHorizonAheadAndToBothSides) {
    const WorldPlan plan = Plan(2, 5);
    const std::vector<Vector3> ground = Built(plan, "Ground");
    ASSERT_FALSE(ground.empty());
    // Each bound starts at the far opposite extreme, so the first vertex replaces all four.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Vector3& v : ground) {
        EXPECT_FLOAT_EQ(v.y, plan.groundY);
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    }
    // Far past where the fog has the ground wholly in the sky's colour.
    EXPECT_LE(minX, plan.middleX - 500.0f);
    EXPECT_GE(maxX, plan.middleX + 500.0f);
    EXPECT_GE(maxZ, plan.endZ + 500.0f);
    // Behind the start 100 units are enough, against 500 ahead and to the sides.
    EXPECT_LE(minZ, plan.startZ - 100.0f);
}

// The top faces of every kerb block of a built course, as quads in the ground plane (x, z).
using Quad = std::vector<engine::Vector2>;

void KerbTops(const engine::Transform& t, std::vector<Quad>& out) {
    const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>();
    if (t.gameObject().name() == "Kerbs" && filter && filter->sharedMesh) {
        const auto& v = filter->sharedMesh->vertices();
        const auto& n = filter->sharedMesh->normals();
        // Reads the mesh as faces of four vertices each, with normals parallel to the vertices.
        // The face's first normal decides for all four: above 0.99 in y means within about 8
        // degrees of level, which leaves out the sides of a block.
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            if (n[i].y > 0.99f)
                out.push_back({{v[i].x, v[i].z},
                               {v[i + 1].x, v[i + 1].z},
                               {v[i + 2].x, v[i + 2].z},
                               {v[i + 3].x, v[i + 3].z}});
    }
    for (int i = 0; i < t.childCount(); ++i) KerbTops(*t.GetChild(i), out);
}

// Whether two convex quads cover some of the same ground (more than a sliver along a shared edge).
bool Overlap(const Quad& a, const Quad& b) {
    // Separating axis test: two convex shapes are apart exactly when their shadows on the normal
    // of some edge, of either shape, do not meet. The edges of both quads must therefore be tried,
    // and one gap settles it.
    for (const Quad* q : {&a, &b})
        for (std::size_t i = 0; i < q->size(); ++i) {
            const engine::Vector2 e = (*q)[(i + 1) % q->size()] - (*q)[i];
            // The normal is left unnormalised, so every projection below is scaled by the edge's
            // length.
            const engine::Vector2 axis{-e.y, e.x};
            float aLo = 1e9f, aHi = -1e9f, bLo = 1e9f, bHi = -1e9f;
            for (const engine::Vector2& p : a) {
                const float d = engine::Vector2::Dot(p, axis);
                aLo = std::min(aLo, d), aHi = std::max(aHi, d);
            }
            for (const engine::Vector2& p : b) {
                const float d = engine::Vector2::Dot(p, axis);
                bLo = std::min(bLo, d), bHi = std::max(bHi, d);
            }
            // The tolerance is scaled by the same length to stay at 0.001 units: for an edge of
            // length 2 the limit is 0.002 on projections that are doubled too. An edge of length
            // zero projects everything to 0, and 0 < 0 is false, so it never separates the quads.
            if (std::min(aHi, bHi) - std::max(aLo, bLo) < 1e-3f * axis.magnitude()) return false;
        }
    return true;
}

struct KerbCase {
    const char* name;
    const char* course;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second Test base
// beside the fixture's own.
class KerbsOfACourse : public WorldAroundCourse, public ::testing::WithParamInterface<KerbCase> {};

// Kerb blocks in each other's place flicker through each other in jagged stripes: the branches of a fork
// start and end on one line, and blocks round a bend turned about their middles overlapped at its outside.
TEST_P(KerbsOfACourse, NoTwoKerbBlocksLieInEachOthersPlace) {
    std::vector<std::string> errors;
    const std::optional<Course> course = ParseCourse(GetParam().course, "kerbs.json", errors);
    ASSERT_TRUE(course.has_value()) << (errors.empty() ? "" : errors.front());
    engine::GameObject& level = engine::GameObject::Create("Level");
    BuildCourse(*course, &level.transform());
    std::vector<Quad> tops;
    KerbTops(level.transform(), tops);
    // A floor on the count, since a course without kerbs would have no overlaps either.
    ASSERT_GT(tops.size(), 20u);
    int overlaps = 0;
    // Starting j after i tests each pair once and never a quad against itself; each true result
    // adds 1 to the count.
    for (std::size_t i = 0; i < tops.size(); ++i)
        for (std::size_t j = i + 1; j < tops.size(); ++j) overlaps += Overlap(tops[i], tops[j]);
    EXPECT_EQ(overlaps, 0);
    // Where the branches have parted, one line of kerbs runs between them.
    const float middleX = course->start.x;
    const bool divided = std::any_of(tops.begin(), tops.end(), [&](const Quad& q) {
        // The middle of a quad is the mean of two opposite corners. The y of these points holds
        // the world's z.
        const float x = (q[0].x + q[2].x) * 0.5f, z = (q[0].y + q[2].y) * 0.5f;
        return std::abs(x - middleX) < 0.5f && z > course->start.z + 20.0f && z < course->start.z + 30.0f;
    });
    EXPECT_TRUE(divided);
}

// Both forks have branches of length 30, but the second splits its left one into 12 + 18, so the
// two sides are cut into different sections. The name becomes part of the test's name and must be
// unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forks, KerbsOfACourse,
    ::testing::Values(KerbCase{"two_runs",
                               R"({"sections":[{"kind":"run","length":10},{"kind":"fork",)"
                               R"("left":[{"kind":"run","length":30}],"right":[{"kind":"run","length":30}]},)"
                               R"({"kind":"finish","length":10}]})"},
                      KerbCase{"runs_of_two_tracks",
                               R"({"sections":[{"kind":"run","length":10},{"kind":"fork",)"
                               R"("left":[{"kind":"run","length":12},{"kind":"run","length":18}],)"
                               R"("right":[{"kind":"run","length":30}]},{"kind":"finish","length":10}]})"}),
    [](const ::testing::TestParamInfo<KerbCase>& c) { return std::string(c.param.name); });

TEST(WorldRandomTest, RangesStayWithinTheirBounds) {
    WorldRandom r(SceneryHash("Levels/L3", 3));
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(-2.0f, 5.0f);
        // The range is half open: -2 may come up, 5 may not. ASSERT ends the test at the first bad
        // draw instead of reporting up to a thousand.
        ASSERT_GE(f, -2.0f);
        ASSERT_LT(f, 5.0f);
        const int n = r.Below(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
    }
    // An empty range has no valid draw, and 0 is the agreed answer.
    EXPECT_EQ(r.Below(0), 0);
}

}  // namespace
}  // namespace GenoSprint::testing
