// The design sections follow the preset, and the colours given as HSV convert as the design expects.
#include <gtest/gtest.h>

#include "core/Config.h"

namespace StandardAssets {
namespace {

// Read during static initialisation, before any test touches the preset: must already be the preset's colour.
const engine::Color earlyTransparentColor = Config::DesignSettings.transparentColor;
// C++ does not fix the order in which globals of different source files are initialised, so these
// two constants capture what such a reader gets. Turning them into locals of a test would read the
// settled values and prove nothing.
const Version earlyVersion = Config::DesignSettings.version;

// The tolerance absorbs rounding in the HSV conversion and in expected values typed with seven
// digits. Alpha is compared as well, so a conversion that loses opacity fails.
void ExpectColorNear(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// Sets the seven choices that are enumerations passed by each caller. The remaining members keep
// their defaults until a case changes them, which is how a case shows what it varies.
DesignVersionSection Preset(Version version, UIShapeDesign shape, UIColorDesign colorDesign,
                            UIDesignOutline outline, UIFont font, UIEndPanelDesign endPanel,
                            StagePointDesign stagePoint) {
    DesignVersionSection preset;
    preset.version = version;
    preset.uiShapeDesign = shape;
    preset.uiColorDesign = colorDesign;
    preset.uiOutline = outline;
    preset.uiFont = font;
    preset.uiEndPanelDesign = endPanel;
    preset.stagePointDesign = stagePoint;
    return preset;
}

struct PresetCase {
    const char* name;
    DesignVersionSection preset;
};

// The first case is the untouched default and the others move away from it. A member that the
// derivation forgets to copy could go unnoticed with defaults alone, so a new member of the preset
// should be varied in one of them.
std::vector<PresetCase> PresetCases() {
    std::vector<PresetCase> cases;
    cases.push_back({"shipped", DesignVersionSection{}});

    PresetCase koala{
        "koala", Preset(Version::Koala, UIShapeDesign::rounded, UIColorDesign::mono, UIDesignOutline::custom,
                        UIFont::Sans, UIEndPanelDesign::round, StagePointDesign::diagonal)};
    // The alpha of 0.6 differs from the transparentAlpha of 0.5 checked below, so a derivation
    // that mixed up the two would fail.
    koala.preset.transparentColor = {0.2f, 0.3f, 0.4f, 0.6f};
    koala.preset.animationPopupListActive = false;
    koala.preset.animationStyle = AnimationStyle::Fade;
    koala.preset.backgroundColor = BackgroundColor::linear;
    koala.preset.textShadow = true;
    koala.preset.buttonScaling = 0.9f;
    koala.preset.sideScaling = 12.0f;
    koala.preset.buttonBackground = false;
    cases.push_back(koala);

    PresetCase viper{
        "viper", Preset(Version::Viper, UIShapeDesign::edge, UIColorDesign::outer, UIDesignOutline::bluegrey,
                        UIFont::Baloo, UIEndPanelDesign::without, StagePointDesign::round)};
    viper.preset.animationStyle = AnimationStyle::PopupUpOnly;
    viper.preset.buttonScaling = 1.25f;
    cases.push_back(viper);

    PresetCase cat{"cat",
                   Preset(Version::Cat, UIShapeDesign::round, UIColorDesign::inner, UIDesignOutline::black,
                          UIFont::Heavitas, UIEndPanelDesign::bar, StagePointDesign::diagonal)};
    // Hue 0.3 is 1.8 sixths of the circle, which gives red 0.48, green 0.8 and blue 0.4; the alpha
    // is then replaced by 0.2. All four channels differ, so swapped ones would show.
    cat.preset.transparentColor = engine::Color::HSVToRGB(0.3f, 0.5f, 0.8f).WithAlpha(0.2f);
    // A negative value checks that the sign survives and that nothing is clamped at zero.
    cat.preset.sideScaling = -4.0f;
    cases.push_back(cat);
    return cases;
}

TEST(ConfigDesign, DesignSettingsCopyEveryChoiceOfThePresetAndKeepTheirOwnKeys) {
    for (const PresetCase& c : PresetCases()) {
        SCOPED_TRACE(c.name);
        const DesignVersionSection& p = c.preset;
        // Exact comparison is right for the floats below, because they are copied and not
        // computed.
        const DesignSettingsSection d = DeriveDesignSettings(p);

        EXPECT_EQ(d.version, p.version);
        EXPECT_EQ(d.uiShapeDesign, p.uiShapeDesign);
        EXPECT_EQ(d.uiColorDesign, p.uiColorDesign);
        EXPECT_EQ(d.uiOutline, p.uiOutline);
        EXPECT_EQ(d.uiFont, p.uiFont);
        EXPECT_EQ(d.transparentColor, p.transparentColor);  // all four channels
        EXPECT_EQ(d.uiEndPanelDesign, p.uiEndPanelDesign);
        EXPECT_EQ(d.stagePointDesign, p.stagePointDesign);
        EXPECT_EQ(d.backgroundColor, p.backgroundColor);
        EXPECT_EQ(d.textShadow, p.textShadow);
        EXPECT_EQ(d.buttonScaling, p.buttonScaling);
        EXPECT_EQ(d.sideScaling, p.sideScaling);
        EXPECT_EQ(d.buttonBackground, p.buttonBackground);

        // These do not come from the preset, so the same constants are expected in every case,
        // however far the preset is from the default.
        EXPECT_EQ(d.customUIOutlineColor, engine::Color(1, 0, 0, 1));
        EXPECT_EQ(d.transparentAlpha, 0.5f);
        EXPECT_FALSE(d.ui3DDesign);
        EXPECT_EQ(d.shadowOffset, engine::Vector2(1.5f, -3.0f));
    }
}

TEST(ConfigDesign, AnimationSettingsCopyThePopupChoicesOfThePresetAndKeepTheirTimings) {
    for (const PresetCase& c : PresetCases()) {
        SCOPED_TRACE(c.name);
        // The style and the list switch follow the preset, while the speeds and scales are
        // expected to be the same in each case.
        const AnimationSettingsSection a = DeriveAnimationSettings(c.preset);

        EXPECT_EQ(a.animationPopupListActive, c.preset.animationPopupListActive);
        EXPECT_EQ(a.animationStyle, c.preset.animationStyle);
        EXPECT_EQ(a.popupListSpeed, 0.075f);
        EXPECT_EQ(a.popupSpeed, 7.5f);
        EXPECT_EQ(a.animationPopupScaleUp, 1.1f);
        EXPECT_EQ(a.animationPopupScaleDown, 0.875f);
        EXPECT_TRUE(a.animationFadeInOn);
        EXPECT_EQ(a.fadeInSpeed, 5.0f);
        EXPECT_EQ(a.fadeSceneSpeed, 3.75f);
    }
}

TEST(ConfigDesign, LiveDesignSectionsAreDerivedFromTheLivePreset) {
    // Derives the section afresh and compares it with the live one, which would differ if the live
    // section had been built from another preset or before the preset had its values.
    const DesignSettingsSection expected = DeriveDesignSettings(Config::DesignVersion);
    EXPECT_EQ(Config::DesignSettings.version, expected.version);
    EXPECT_EQ(Config::DesignSettings.uiColorDesign, expected.uiColorDesign);
    EXPECT_EQ(Config::DesignSettings.uiFont, expected.uiFont);
    EXPECT_EQ(Config::DesignSettings.transparentColor, expected.transparentColor);
    EXPECT_EQ(Config::AnimationSettings.animationStyle, Config::DesignVersion.animationStyle);
    EXPECT_EQ(Config::AnimationSettings.animationPopupListActive,
              Config::DesignVersion.animationPopupListActive);
}

TEST(ConfigDesign, DesignSectionsReadDuringStartUpAlreadyHoldThePreset) {
    ExpectColorNear(earlyTransparentColor, Config::DesignVersion.transparentColor);
    // Needs a preset colour with some blue in it. A preset whose transparent colour has none would
    // fail here even though the order of initialisation is right.
    EXPECT_GT(earlyTransparentColor.b, 0.0f);  // not a zero colour left by an unsettled preset
    EXPECT_EQ(earlyVersion, Config::DesignVersion.version);
}

struct HsvCase {
    const char* name;
    float h, s, v;
    engine::Color rgb;
};

TEST(ConfigDesign, HsvInputsConvertAsHexcone) {
    // Hue 0.6111 times 6 is 3.667, so it lies two thirds into the fourth sector: red is 0, blue is
    // the value and green is a third of it. A value of 0.325 gives 0.1083 and 0.5 gives 0.1667.
    const HsvCase cases[] = {
        {"220 degrees, dark", 0.6111111f, 1.0f, 0.325f, {0.0f, 0.1083333f, 0.325f, 1.0f}},
        {"220 degrees, half value", 0.6111111f, 1.0f, 0.5f, {0.0f, 0.1666667f, 0.5f, 1.0f}},
        {"hue 1 wraps to red", 1.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"hue 0 is red", 0.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"no saturation is grey", 0.6111111f, 0.0f, 0.5f, {0.5f, 0.5f, 0.5f, 1.0f}},
    };
    for (const HsvCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColorNear(engine::Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
    }
}

// The text shadow carries its own translucency; the transparent colour stays opaque because
// transparentAlpha is applied in place of its alpha.
TEST(ConfigDesign, TheTextShadowIsTranslucentAndTheTransparentColourOpaque) {
    const engine::Color shadow = Config::DesignSettings.Colors.shadowColor;
    // Both ends are excluded: at 0 the shadow would be invisible and at 1 it would be solid.
    EXPECT_GT(shadow.a, 0.0f);
    EXPECT_LT(shadow.a, 1.0f);
    EXPECT_EQ(Config::DesignVersion.transparentColor.a, 1.0f);
    EXPECT_LT(Config::DesignSettings.transparentAlpha, 1.0f);
}

}  // namespace
}  // namespace StandardAssets
