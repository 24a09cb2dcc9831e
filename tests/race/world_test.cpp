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
#include "platform/render/Renderer.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/WorldMesh.h"
#include "race/Scenery.h"

namespace GenoSprint::testing {
namespace {

using engine::Vector3;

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
        host_.reset();
        engine_.reset();
        ResetProcess();
    }

    // The vertices of every mesh whose object's name starts with `prefix`, built for the plan.
    std::vector<Vector3> Built(const WorldPlan& plan, const std::string& prefix) {
        engine::GameObject& parent = engine::GameObject::Create("Level");
        BuildWorld(&parent.transform(), plan, std::make_shared<engine::Material>("Ground"));
        std::vector<Vector3> all;
        engine::Transform* world = parent.transform().GetChild(0);
        for (int i = 0; world && i < world->childCount(); ++i) {
            engine::GameObject& g = world->GetChild(i)->gameObject();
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
    return {3.0f, 40.0f, 260.0f, -0.6f, zone, seed};
}

TEST_F(WorldAroundCourse, TheSameSeedBuildsTheSameSceneryAndAnotherSeedAnother) {
    const std::vector<Vector3> first = Built(Plan(0, 11), "Scenery");
    const std::vector<Vector3> again = Built(Plan(0, 11), "Scenery");
    const std::vector<Vector3> other = Built(Plan(0, 12), "Scenery");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), again.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), again.begin()));
    EXPECT_FALSE(first.size() == other.size() && std::equal(first.begin(), first.end(), other.begin()));
}

TEST_F(WorldAroundCourse, NoSceneryStandsInTheRunnersCorridorInAnyZone) {
    for (int zone = 0; zone < 4; ++zone)
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            const WorldPlan plan = Plan(zone, seed);
            const std::vector<Vector3> props = Built(plan, "Scenery");
            ASSERT_FALSE(props.empty()) << "zone " << zone;
            float nearest = 1e9f;
            for (const Vector3& v : props) nearest = std::min(nearest, std::abs(v.x - plan.middleX));
            EXPECT_GE(nearest, kCorridorHalfWidth) << "zone " << zone << ", seed " << seed;
        }
}

TEST_F(WorldAroundCourse, TheGroundReachesTheHorizonAheadAndToBothSides) {
    const WorldPlan plan = Plan(2, 5);
    const std::vector<Vector3> ground = Built(plan, "Ground");
    ASSERT_FALSE(ground.empty());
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
    EXPECT_LE(minZ, plan.startZ - 100.0f);
}

TEST(WorldRandomTest, RangesStayWithinTheirBounds) {
    WorldRandom r(SceneryHash("Levels/L3", 3));
    for (int i = 0; i < 1000; ++i) {
        const float f = r.Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LT(f, 5.0f);
        const int n = r.Below(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
    }
    EXPECT_EQ(r.Below(0), 0);
}

}  // namespace
}  // namespace GenoSprint::testing
