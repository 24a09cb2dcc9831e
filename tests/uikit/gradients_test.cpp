// Background sky gradients, shared gradient sprites, and the gloss and glow effects of buttons.
#include "uikit/Gradients.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "tests/uikit/UikitTestSupport.h"

using namespace StandardAssets;
using UikitTest::Hex;

namespace {

// Checks the colours and textures made by the sky gradient and the shared gradient sprites, then
// runs the glow and gloss effects step by step through a full cycle. The sky tests set the layout,
// call Refresh and compare single pixels with colours computed from the same HSV values. Gradient
// sprites are kept in a static table by key, so the sharing test clears it first. Colours are
// mostly compared through Hex, which rounds to 8 bits and hides tiny float differences.
engine::Color Hsv(float degrees, float s, float v) {
    return engine::Color::HSVToRGB(degrees / 360.0f, s, v);
}

class GradientTest : public UikitTest::KitFixture {
protected:
    UIGradient& Background(UIGradient::SkyColor sky) {
        engine::GameObject& go = engine::GameObject::Create("Background");
        // The image is added first, so the gradient finds a target on its own object when it
        // refreshes.
        go.AddComponent<engine::RawImage>();
        auto& g = go.AddComponent<UIGradient>();
        // The component already exists when the preset is chosen, so callers must run Refresh
        // before they read colours or pixels.
        g.skyColor = sky;
        return g;
    }
};

TEST_F(GradientTest, LinearSpaceSkyRunsFromBottomToOneStepShortOfTheTop) {
    ConfigOverride layout(Config::DesignSettings.backgroundColor, BackgroundColor::linear);
    UIGradient& g = Background(UIGradient::SkyColor::space);
    g.Refresh();
    const std::vector<engine::Color> pixels = g.backgroundTexture->pixels();
    ASSERT_EQ(pixels.size(), 20u);
    EXPECT_EQ(Hex(pixels[0]), Hex(Hsv(205, 1, 0.25f)));
    // Pixel i of 20 lies at i / 20, so the last one is at 19 / 20 = 0.95 and the pure top colour
    // is never reached.
    EXPECT_EQ(Hex(pixels[19]), Hex(engine::Color::Lerp(Hsv(205, 1, 0.25f), Hsv(220, 1, 0.25f), 0.95f)));
    EXPECT_EQ(g.img->texture, g.backgroundTexture);
    EXPECT_EQ(UIGradient::uiGradient, &g);
    EXPECT_EQ(g.backgroundTexture->wrapMode, engine::TextureWrapMode::Clamp);
}

TEST_F(GradientTest, ThirdsLayoutKeepsTheLowerTwoThirdsAtTheBottomColour) {
    ConfigOverride layout(Config::DesignSettings.backgroundColor, BackgroundColor::drittel);
    UIGradient& g = Background(UIGradient::SkyColor::blue);
    g.Refresh();
    const std::vector<engine::Color>& pixels = g.backgroundTexture->pixels();
    ASSERT_EQ(pixels.size(), 60u);
    // Two thirds of 60 is 40, and index 40 itself still shows the bottom colour, so the first
    // visible change is at index 41.
    for (int i = 0; i < 41; ++i)
        EXPECT_EQ(Hex(pixels[static_cast<std::size_t>(i)]), Hex(Hsv(195, 0.375f, 1))) << i;
    EXPECT_NE(Hex(pixels[41]), Hex(pixels[40]));
}

TEST_F(GradientTest, EveryPresetHasItsTwoColoursAndWithoutSkyTheSceneColoursStay) {
    struct Case {
        UIGradient::SkyColor sky;
        engine::Color top, bottom;
    };
    const Case cases[] = {
        {UIGradient::SkyColor::blue, Hsv(210, 0.875f, 1), Hsv(195, 0.375f, 1)},
        {UIGradient::SkyColor::orange, Hsv(25, 0.875f, 1), Hsv(50, 0.375f, 1)},
        {UIGradient::SkyColor::green, Hsv(160, 0.875f, 0.875f), Hsv(75, 0.375f, 1)},
        {UIGradient::SkyColor::purple, Hsv(280, 0.875f, 1), Hsv(320, 0.375f, 1)},
        {UIGradient::SkyColor::red, Hsv(345, 0.875f, 1), Hsv(15, 0.375f, 1)},
        {UIGradient::SkyColor::space, Hsv(220, 1, 0.25f), Hsv(205, 1, 0.25f)},
        {UIGradient::SkyColor::beach, Hsv(320, 0.75f, 1), Hsv(50, 0.75f, 1)},
    };
    // Refresh writes the preset into colorTop and colorBottom, so the fields themselves show which
    // pair was chosen.
    for (const Case& c : cases) {
        UIGradient& g = Background(c.sky);
        g.Refresh();
        EXPECT_EQ(Hex(g.colorTop), Hex(c.top));
        EXPECT_EQ(Hex(g.colorBottom), Hex(c.bottom));
    }
    UIGradient& own = Background(UIGradient::SkyColor::space);
    // With sky off Refresh must leave both fields alone, although a preset is still selected.
    own.sky = false;
    own.colorTop = engine::Color::red();
    own.colorBottom = engine::Color::green();
    own.Refresh();
    EXPECT_EQ(Hex(own.colorTop), "#FF0000");
    EXPECT_EQ(Hex(own.colorBottom), "#00FF00");
}

TEST_F(GradientTest, KeysAreTwentyFourGlyphsAndAUtcTimeStamp) {
    const std::string key = UIGradientScript::GenerateRandom::GenerateRandomKey();
    // 24 glyphs and a stamp of 19 characters, four digits followed by five groups of a dash and
    // two digits, make 43.
    EXPECT_EQ(key.size(), 43u);
    EXPECT_TRUE(std::regex_match(key, std::regex("[a-z0-9]{24}\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d")))
        << key;
}

TEST_F(GradientTest, InstancesWithOneKeyShareOneSprite) {
    auto make = [](const std::string& key) -> UIGradientScript& {
        engine::GameObject& go = engine::GameObject::Create("Face");
        go.AddComponent<engine::Image>();
        auto& g = go.AddComponent<UIGradientScript>();
        g.gradient.colorKeys = {{engine::Color::red(), 0.0f}, {engine::Color::blue(), 1.0f}};
        // The key must be in place before Init, which looks it up in the table to decide between
        // building and sharing.
        g.uniqueID = key;
        return g;
    };
    // The table is static and outlives a test; an entry left under this key would keep the first
    // instance from building its texture.
    UIGradientScript::gradientTextures().clear();
    UIGradientScript& first = make("shared-key");
    UIGradientScript& second = make("shared-key");
    first.Init();
    second.Init();
    ASSERT_NE(first.sprite, nullptr);
    EXPECT_EQ(second.sprite, first.sprite);
    // Only the instance that built the texture holds it; the other one takes the finished sprite
    // from the table.
    EXPECT_EQ(second.backgroundTexture, nullptr) << "the second builds no texture";
    EXPECT_EQ(second.img->sprite, first.sprite);
    EXPECT_EQ(first.sprite->texture->height(), 100);
    EXPECT_EQ(Hex(first.sprite->texture->pixels()[0]), "#FF0000");
    first.Refresh();
    EXPECT_NE(first.uniqueID, "shared-key") << "a refresh forgets the key and makes a new one";
    // Refresh also removes the old entry, so a later instance with that key builds a new sprite
    // instead of getting the outdated one.
    EXPECT_EQ(UIGradientScript::gradientTextures().count("shared-key"), 0u);
}

TEST_F(GradientTest, WithoutAnImageTheScriptLogsAndBuildsNothing) {
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view m, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    auto& g = engine::GameObject::Create("Bare").AddComponent<UIGradientScript>();
    g.Refresh();
    // The sink refers to the local vector, so it is taken out as soon as the call under test is
    // over.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"SA: UIGradientScript: No image found"});
    EXPECT_EQ(g.sprite, nullptr);
    EXPECT_EQ(g.uniqueID.size(), 43u) << "the key is still made";
}

TEST_F(GradientTest, GlowRisesTurnsAtTheTopFallsBackAndRepeats) {
    engine::GameObject& go = engine::GameObject::Create("Face");
    auto& image = go.AddComponent<engine::Image>();
    auto& glow = go.AddComponent<vfxGlow>();
    glow.startColor = engine::Color::black();
    glow.endColor = engine::Color::white();
    glow.startAnimate = true;
    std::vector<bool> turns;
    float top = 0.0f;
    for (int i = 0; i < 600; ++i) {
        const bool up = glow.animateUp;
        glow.Step(1.0f / 60.0f);
        // The highest red value is tracked because black to white makes the red channel equal to
        // the progress of the glow.
        top = std::max(top, image.color.r);
        // Each entry is the direction before the turn: true for a rise that ended at the top,
        // false for a fall that ended at the bottom.
        if (glow.animateUp != up) turns.push_back(up);
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_TRUE(turns[0]) << "the first turn is at the top";
    EXPECT_FALSE(turns[1]);
    EXPECT_TRUE(turns[2]);
    EXPECT_FLOAT_EQ(top, 1.0f);
}

TEST_F(GradientTest, GlossEasesOutTowardsTheEndAndRestartsFromTheStart) {
    auto& gloss = engine::GameObject::Create("Gloss").AddComponent<vfxGloss>();
    gloss.SetStart(100.0f);
    EXPECT_FLOAT_EQ(gloss.transform().localPosition().x, -100.0f);
    gloss.startAnimate = true;
    // The huge first step lets the opening comparison pass, as there is no earlier step to measure
    // against.
    float previousStep = 1e9f, previousX = -100.0f;
    bool restarted = false;
    for (int i = 0; i < 2000 && !restarted; ++i) {
        gloss.Step(1.0f / 60.0f);
        const float x = gloss.transform().localPosition().x;
        // The step that completes a sweep resets scalar but leaves the position at the end, so
        // this frame reads 100 and the next one jumps back.
        if (gloss.scalar == 0.0f) {
            restarted = true;
            EXPECT_FLOAT_EQ(x, 100.0f) << "the last frame of a sweep ends at the end";
            break;
        }
        EXPECT_LE(x - previousX, previousStep + 1e-4f)
            << "easing out: every step no longer than the one before";
        previousStep = x - previousX;
        previousX = x;
    }
    EXPECT_TRUE(restarted);
    gloss.Step(1.0f / 60.0f);
    // -50 is a quarter of the way from -100 to 100, which leaves room for the fast first step of
    // the easing.
    EXPECT_LT(gloss.transform().localPosition().x, -50.0f) << "the next sweep starts again near the start";
}

}  // namespace
