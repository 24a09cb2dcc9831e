// Zones of levels: which zone a level falls in, the colours, sky and fog each zone sets (repeating), what is
// left alone; the texture scroll of a track.
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/Values.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/HeadlessHost.h"
#include "presentation/VisualComponents.h"
#include "presentation/ZoningScript.h"

namespace GenoSprint {
namespace {

using engine::Color;
using engine::Material;
using engine::RenderSettings;

// Checks the level-to-zone mapping as a static function, then what a started script does to
// materials and to the global render settings. The zone tests build their script through Start,
// which sets the current level, fills the lists and runs one frame; the results are then read from
// the fixture's materials and from RenderSettings. That level and those settings are shared by the
// whole process, so the fixture resets it before and after a test.
TEST(Zoning, EachLevelFallsInItsZone) {
    const struct {
        // The zone is the whole-number quotient: 35 with a change every 10 levels gives 3. A
        // change level of 0 or below gives zone 0, so it must never be used as a divisor, and a
        // negative level gives zone 0 too.
        int level, changeLevel, zone;
    } cases[] = {{0, 10, 0},  {9, 10, 0}, {10, 10, 1}, {19, 10, 1},
                 {35, 10, 3}, {7, 0, 0},  {7, -3, 0},  {-1, 10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoningScript::ZoneOf(c.level, c.changeLevel), c.zone) << c.level << " / " << c.changeLevel;
}

class ZoningScene : public ::testing::Test {
protected:
    void SetUp() override { ResetProcess(); }
    void TearDown() override { ResetProcess(); }

    // A zoning script with three zones of ground colours and skies, started at that level.
    ZoningScript& Start(int level, bool fog, bool skies = true) {
        StandardAssets::Values::currentLevel = level;
        auto& z = engine::GameObject::Create("Zoning").AddComponent<ZoningScript>();
        // The lists are filled after the component is added, so the script must not read them
        // before the frame that Start runs at its end.
        z.colorSets.push_back({"Ground", ZoningType::Ground, {red_, green_, blue_}, {ground_, rock_}});
        z.colorSets.push_back({"Edge", ZoningType::Edge, {}, {edge_}});  // no colours: left as it is
        if (skies) z.matSkybox = {sky_[0], sky_[1], sky_[2]};
        z.fog = fog;
        z.colorFogs = {red_, green_};
        host_.RunFrames(1);
        return z;
    }

    const Color red_{1, 0, 0, 1}, green_{0, 1, 0, 1}, blue_{0, 0, 1, 1};
    std::shared_ptr<Material> ground_ = std::make_shared<Material>("Ground");
    std::shared_ptr<Material> rock_ = std::make_shared<Material>("Rock");
    std::shared_ptr<Material> edge_ = std::make_shared<Material>("Edge", Color(0.5f, 0.5f, 0.5f, 1.0f));
    std::shared_ptr<Material> sky_[3] = {std::make_shared<Material>("Sky 0"),
                                         std::make_shared<Material>("Sky 1"),
                                         std::make_shared<Material>("Sky 2")};
    // The host takes a reference to the engine, so the engine must be declared first: members are
    // built in this order and destroyed in reverse.
    engine::Engine engine_;
    engine::HeadlessHost host_{engine_};
};

TEST_F(ZoningScene, AZoneColoursEveryMaterialOfASetAndSetsSkyAndFog) {
    const ZoningScript& z = Start(12, true);
    EXPECT_EQ(z.index, 1);
    EXPECT_EQ(ground_->color, green_);
    EXPECT_EQ(rock_->color, green_) << "every material of the set";
    EXPECT_EQ(edge_->color, Color(0.5f, 0.5f, 0.5f, 1.0f)) << "a set without colours leaves its materials";
    EXPECT_EQ(RenderSettings::skybox, sky_[1]);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, green_);
}

TEST_F(ZoningScene, TheListsRepeat) {
    // A list wraps by its own length: 3 % 3 = 0 for the colours and skies, but 3 % 2 = 1 for the
    // two fog colours.
    Start(35, true);  // zone 3
    EXPECT_EQ(ground_->color, red_) << "three colours: zone 3 takes the first";
    EXPECT_EQ(RenderSettings::skybox, sky_[0]);
    EXPECT_EQ(RenderSettings::fogColor, green_) << "two fog colours: zone 3 takes the second";
}

TEST_F(ZoningScene, FogOffAndNoSkiesLeaveTheSceneAsItIs) {
    // Fog is switched off beforehand, so finding it off after Start shows that the script did not
    // turn it on.
    RenderSettings::fog = false;
    const Color before = RenderSettings::fogColor;
    Start(12, false, false);
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, before);
    EXPECT_EQ(RenderSettings::skybox, nullptr);
    EXPECT_EQ(ground_->color, green_) << "the colours still change";
}

TEST_F(ZoningScene, MoveUVScrollsTheTrackTextureWithinOneRepeat) {
    engine::GameObject& belt = engine::GameObject::Create("Belt");
    auto& r = belt.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterial(std::make_shared<Material>("Belt"));
    auto& scroll = belt.AddComponent<MoveUV>();
    scroll.speed = -1.5f;
    host_.RunFrames(1);
    const float first = r.material()->mainTextureOffset.y;
    EXPECT_NEAR(first, 1.0f - 1.5f / 60.0f, 1e-4f) << "one frame back, wrapped into [0, 1)";
    // Another 600 frames at -1.5 / 60 each add up to -15 repeats, so without wrapping the offset
    // would be near -15 and fail the lower bound.
    host_.RunFrames(600);
    const float later = r.material()->mainTextureOffset.y;
    EXPECT_GE(later, 0.0f);
    EXPECT_LT(later, 1.0f);
    EXPECT_EQ(r.material()->mainTextureOffset.x, 0.0f);
}

}  // namespace
}  // namespace GenoSprint
