// The kit's lookups: palette per colour and version, the outline rule, the corner radii, the icon per UIIcon,
// the font choice, the transparent colour and the drop shadow rule.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "tests/uikit/UikitTestSupport.h"

using namespace StandardAssets;
using UikitTest::Hex;

namespace {

// Checks the static and per-instance lookups of Resources against tables of expected values,
// overriding one design setting at a time. Palette lookups work without a live instance, while
// shapes, icons and fonts need the one that MakeResources builds, so only those tests call it.
// GetColors hands out a reference to one shared array that each call refills, so a test that
// compares two palettes must copy the first. The last tests apply the results to real components:
// shadows on a label and colours on groups of images.
class ResourcesTest : public UikitTest::KitFixture {};

// With the colored outline every finished row keeps an outline of its own, and nothing is see-through.
TEST_F(ResourcesTest, AmurRowsAreOpaqueAndTheColoredOutlineIsEachRowsOwn) {
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    std::set<std::string> outlines;
    for (UIColors color : {UIColors::blue, UIColors::gold, UIColors::green, UIColors::red, UIColors::purple,
                           UIColors::orange, UIColors::grey}) {
        const Palette& palette = Resources::GetColors(color);
        for (const engine::Color& entry : palette) EXPECT_FLOAT_EQ(entry.a, 1.0f) << ToString(color);
        EXPECT_TRUE(outlines.insert(Hex(palette[kBackground])).second)
            << ToString(color) << " shares its outline";
    }
    EXPECT_EQ(Hex(Resources::GetColors(UIColors::blue)[kBackground]), "#002F80");
}

TEST_F(ResourcesTest, AValueOutsideTheTableTakesTheLastRow) {
    // 42 is no enumerator and falls to the row of dark, whose entry 0 is #005EFF.
    EXPECT_EQ(Hex(Resources::GetColors(static_cast<UIColors>(42))[kBackground]), "#005EFF");
}

struct OutlineCase {
    UIDesignOutline rule;
    const char* hex;
};

TEST_F(ResourcesTest, TheOutlineRuleReplacesOnlyEntryZero) {
    const OutlineCase cases[] = {
        {UIDesignOutline::white, "#FFFFFF"},    {UIDesignOutline::black, "#000000"},
        {UIDesignOutline::colored, "#002F80"},  {UIDesignOutline::green, "#00BF60"},
        {UIDesignOutline::red, "#DF0025"},      {UIDesignOutline::blue, "#005EFF"},
        {UIDesignOutline::gold, "#FF9500"},     {UIDesignOutline::custom, "#FF0000"},
        {UIDesignOutline::bluegrey, "#485060"},
    };
    for (Version version : {Version::Amur, Version::Koala, Version::Viper, Version::Cat}) {
        ConfigOverride design(Config::DesignSettings.version, version);
        ConfigOverride plain(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
        // This has to be a copy: a reference would point to the shared array, and the checks below
        // would compare the palette with itself.
        const Palette own = Resources::GetColors(UIColors::blue);
        for (const OutlineCase& c : cases) {
            // This override lies over the one for the plain palette and ends with each pass, so
            // the rules do not build on each other.
            ConfigOverride outline(Config::DesignSettings.uiOutline, c.rule);
            const Palette& palette = Resources::GetColors(UIColors::blue);
            if (c.rule == UIDesignOutline::colored)
                EXPECT_EQ(Hex(palette[kBackground]), Hex(own[kBackground]));
            else
                EXPECT_EQ(Hex(palette[kBackground]), c.hex)
                    << ToString(c.rule) << " in " << ToString(version);
            // Entries 1 to 5 must be the same under each rule, since the outline concerns the
            // background layer alone.
            for (int i = 1; i < 6; ++i)
                EXPECT_EQ(Hex(palette[static_cast<std::size_t>(i)]), Hex(own[static_cast<std::size_t>(i)]))
                    << ToString(c.rule) << " entry " << i;
        }
    }
}

TEST_F(ResourcesTest, CustomOutlineKeepsItsAlphaAndBluegreyIsOpaque) {
    ConfigOverride custom(Config::DesignSettings.customUIOutlineColor, engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    {
        ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::custom);
        // The colour is copied out of the shared array, so later lookups cannot change it.
        const engine::Color c = Resources::GetColors(UIColors::gold)[kBackground];
        EXPECT_FLOAT_EQ(c.a, 0.3f);
        EXPECT_FLOAT_EQ(c.g, 0.4f);
    }
    // The block above ended the custom rule first. Bluegrey must give alpha 1 although the custom
    // colour with alpha 0.3 is still configured.
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::bluegrey);
    EXPECT_FLOAT_EQ(Resources::GetColors(UIColors::gold)[kBackground].a, 1.0f);
}

TEST_F(ResourcesTest, EveryCallRefillsTheOneSharedArray) {
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    const Palette& red = Resources::GetColors(UIColors::red);
    const Palette& grey = Resources::GetColors(UIColors::grey);
    EXPECT_EQ(&red, &grey);
    // The earlier reference changes its content with the second call: entry kFront was #FF4040 for
    // red and is now grey's #9F9F9F.
    EXPECT_EQ(Hex(red[kFront]), "#9F9F9F") << "the array read for red now holds grey";
    EXPECT_EQ(&Resources::colors(), &grey);
}

// The versions without palettes in the design tables have their own: every entry opaque, the face distinct
// from the thickness under it, and not a copy of Amur's.
TEST_F(ResourcesTest, KoalaViperAndCatHaveFinishedPalettesOfTheirOwn) {
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    for (Version version : {Version::Koala, Version::Viper, Version::Cat}) {
        for (int c = 0; c <= static_cast<int>(UIColors::dark); ++c) {
            const auto color = static_cast<UIColors>(c);
            // Amur's row is copied in a scope of its own, so its version override has ended before
            // the next one starts and the shared array is refilled.
            Palette amur;
            {
                ConfigOverride design(Config::DesignSettings.version, Version::Amur);
                amur = Resources::GetColors(color);
            }
            ConfigOverride design(Config::DesignSettings.version, version);
            const Palette& own = Resources::GetColors(color);
            for (const engine::Color& entry : own) EXPECT_FLOAT_EQ(entry.a, 1.0f);
            EXPECT_NE(Hex(own[kFront]), Hex(own[kBack])) << ToString(version) << " " << ToString(color);
            EXPECT_NE(Hex(own[kFront]), Hex(amur[kFront])) << ToString(version) << " " << ToString(color);
        }
        ConfigOverride design(Config::DesignSettings.version, version);
        // Amur's pink row is black in all six entries, so this makes sure that the other versions
        // did not take it over.
        EXPECT_NE(Hex(Resources::GetColors(UIColors::pink)[kFront]), "#000000") << "pink is a real pink";
    }
}

struct ShapeCase {
    UIShapeDesign shape;
    UIColorDesign colorDesign;
    float a, b, c, d;
};

TEST_F(ResourcesTest, CornerRadiiByShapeAndColourDesign) {
    Resources& resources = MakeResources();
    // Round gives 100 whatever the colour design. Rounded and edge give the same values for mono
    // and outer and differ only for inner. An unknown shape or colour design yields zeros, not the
    // values of a neighbour.
    const ShapeCase cases[] = {
        {UIShapeDesign::round, UIColorDesign::mono, 100, 100, 100, 100},
        {UIShapeDesign::round, UIColorDesign::inner, 100, 100, 100, 100},
        {UIShapeDesign::round, UIColorDesign::outer, 100, 100, 100, 100},
        {UIShapeDesign::rounded, UIColorDesign::mono, 37.5f, 37.5f, 30, 25},
        {UIShapeDesign::rounded, UIColorDesign::inner, 37.5f, 32.5f, 32.5f, 27.5f},
        {UIShapeDesign::rounded, UIColorDesign::outer, 37.5f, 37.5f, 30, 25},
        {UIShapeDesign::edge, UIColorDesign::mono, 20, 20, 15, 12.5f},
        {UIShapeDesign::edge, UIColorDesign::inner, 20, 15, 15, 10},
        {UIShapeDesign::edge, UIColorDesign::outer, 20, 20, 15, 12.5f},
        {static_cast<UIShapeDesign>(7), UIColorDesign::inner, 0, 0, 0, 0},
        {UIShapeDesign::rounded, static_cast<UIColorDesign>(7), 0, 0, 0, 0},
    };
    for (const ShapeCase& c : cases) {
        // GetShape takes only the shape as argument; the colour design comes from the
        // configuration and must be set before the call.
        ConfigOverride design(Config::DesignSettings.uiColorDesign, c.colorDesign);
        const DataBlock r = resources.GetShape(c.shape);
        // Comparing whole vectors prints all six values on a mismatch and also holds the last two
        // at zero.
        EXPECT_EQ(std::vector<float>({r.a, r.b, r.c, r.d, r.e, r.f}),
                  std::vector<float>({c.a, c.b, c.c, c.d, 0, 0}))
            << static_cast<int>(c.shape) << " / " << static_cast<int>(c.colorDesign);
    }
}

TEST_F(ResourcesTest, EveryIconHasItsOwnSpriteAndNoneShowsTheAd) {
    Resources& resources = MakeResources();
    // A pointer to member names the expected sprite slot without tying it to a version, so one
    // table serves all four icon sets.
    struct IconCase {
        UIIcon icon;
        std::shared_ptr<engine::Sprite> Resources::Icons::*sprite;
    };
    const IconCase cases[] = {
        {UIIcon::Lock, &Resources::Icons::lock},          {UIIcon::Ad, &Resources::Icons::ad},
        {UIIcon::Shop, &Resources::Icons::shop},          {UIIcon::Settings, &Resources::Icons::settings},
        {UIIcon::Sound, &Resources::Icons::sound},        {UIIcon::Haptic, &Resources::Icons::haptic},
        {UIIcon::Back, &Resources::Icons::back},          {UIIcon::Restart, &Resources::Icons::restart},
        {UIIcon::Alert, &Resources::Icons::alert},        {UIIcon::x, &Resources::Icons::x},
        {UIIcon::Timer, &Resources::Icons::timer},        {UIIcon::None, &Resources::Icons::ad},
        {static_cast<UIIcon>(30), &Resources::Icons::ad},
    };
    struct VersionSet {
        Version version;
        Resources::Icons Resources::*set;
    };
    for (VersionSet v :
         {VersionSet{Version::Amur, &Resources::game}, VersionSet{Version::Koala, &Resources::koala},
          VersionSet{Version::Viper, &Resources::viper}, VersionSet{Version::Cat, &Resources::cat}}) {
        ConfigOverride design(Config::DesignSettings.version, v.version);
        for (const IconCase& c : cases) {
            // The first pointer picks the version's set inside the instance, the second the slot
            // inside that set.
            const auto& expected = (resources.*v.set).*c.sprite;
            // Without this check a slot left empty in the set would match an empty result and the
            // comparison would prove nothing.
            ASSERT_NE(expected, nullptr);
            EXPECT_EQ(resources.GetIcon(c.icon), expected)
                << ToString(c.icon) << " in " << ToString(v.version);
        }
    }
}

TEST_F(ResourcesTest, FontIndexOneIsValkenAndIndexZeroEveryOtherFont) {
    // This holds whatever test ran before, because the fixture's destructor clears the static
    // instance pointer.
    EXPECT_EQ(Resources::GetFont(), nullptr) << "no live instance yet";
    MakeResources();
    struct FontCase {
        UIFont font;
        const char* name;
    };
    // The instance has only two fonts, and Valken alone selects the second; the other five choices
    // share the first.
    for (FontCase c : {FontCase{UIFont::Heavitas, "First"}, FontCase{UIFont::Valken, "Second"},
                       FontCase{UIFont::Tommy, "First"}, FontCase{UIFont::Titan, "First"},
                       FontCase{UIFont::Sans, "First"}, FontCase{UIFont::Baloo, "First"}}) {
        ConfigOverride font(Config::DesignSettings.uiFont, c.font);
        ASSERT_NE(Resources::GetFont(), nullptr);
        EXPECT_EQ(Resources::GetFont()->name, c.name) << ToString(c.font);
    }
}

TEST_F(ResourcesTest, AMissingFontEntryGivesNoneRatherThanAnOutOfRangeRead) {
    Resources& resources = MakeResources();
    // Only index 0 is left, while Valken asks for index 1, so the lookup has to check the size of
    // the list.
    resources.fonts.resize(1);
    ConfigOverride font(Config::DesignSettings.uiFont, UIFont::Valken);
    EXPECT_EQ(Resources::GetFont(), nullptr);
}

TEST_F(ResourcesTest, TransparentColourTakesTheConfiguredAlpha) {
    ConfigOverride alpha(Config::DesignSettings.transparentAlpha, 0.3f);
    const engine::Color c = Resources::GetTransparentImageColor();
    // Red, green and blue are those of the configured colour; only the alpha is replaced, here by
    // 0.3.
    EXPECT_EQ(Hex(c), Hex(Config::DesignSettings.transparentColor));
    EXPECT_FLOAT_EQ(c.a, 0.3f);
}

struct ShadowCase {
    bool textShadow;
    UIShadow shadow;
    bool enabled;
};

TEST_F(ResourcesTest, ShadowRuleDisablesOldEffectsAndEnablesTheNewOneByTheDesign) {
    // The configuration and the argument must both ask for the shadow; either one alone leaves it
    // off.
    const ShadowCase cases[] = {
        {true, UIShadow::ShadowEnabled, true},
        {true, UIShadow::None, false},
        {false, UIShadow::ShadowEnabled, false},
        {false, UIShadow::None, false},
    };
    for (const ShadowCase& c : cases) {
        ConfigOverride shadow(Config::DesignSettings.textShadow, c.textShadow);
        engine::GameObject& go = engine::GameObject::Create("Label");
        go.AddComponent<engine::Text>();
        go.AddComponent<engine::Outline>();
        Resources::SetShadow(go, c.shadow);
        // The second call shows that shadows pile up: each call adds a new component and disables
        // the ones before it.
        Resources::SetShadow(go, c.shadow);
        std::vector<engine::Shadow*> effects;
        go.GetComponents(effects);
        // Three effects are the outline and one shadow per call, listed in the order they were
        // added. The ASSERT guards the indexing below.
        ASSERT_EQ(effects.size(), 3u);
        EXPECT_FALSE(effects[0]->enabled()) << "the outline is a shadow too";
        EXPECT_FALSE(effects[1]->enabled()) << "only the newest can be on";
        EXPECT_EQ(effects[2]->enabled(), c.enabled);
        if (c.enabled) {
            EXPECT_FLOAT_EQ(effects[2]->effectColor.a, 0.375f);
            EXPECT_EQ(effects[2]->effectDistance, Config::DesignSettings.shadowOffset);
        }
    }
}

TEST_F(ResourcesTest, SetColorPaintsItsGroupsAndSkipsRemovedImages) {
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    engine::GameObject& go = engine::GameObject::Create("Panel");
    auto image = [&](const char* name) {
        return &engine::GameObject::Create(name).AddComponent<engine::Image>();
    };
    engine::Image* face = image("Face");
    engine::Image* body = image("Body");
    engine::Image* gone = image("Gone");
    auto& set = go.AddComponent<SetColor>();
    set.front = {face, gone};
    set.back = {body};
    engine::GameObject::Destroy(gone->gameObject());
    // The image is still listed in front when it goes away; after this frame SetColors meets a
    // dead entry and must step over it.
    host.RunFrames(1);
    set.SetColors(UIColors::green);
    // The front group takes green's face colour and the back group its thickness colour, the same
    // pairing as on the button layers.
    EXPECT_EQ(Hex(face->color), "#00D258");
    EXPECT_EQ(Hex(body->color), "#008060");
    EXPECT_EQ(set.color, UIColors::blue) << "the stored colour is not changed";
}

}  // namespace
