// The level text, the fill bar and the end-of-level bar with its design variants, outcome texts and colours.
#include <string>

#include "core/SA.h"
#include "core/Values.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudTestSupport.h"
#include "uikit/Resources.h"

namespace HudTest {
namespace {

using StandardAssets::Config;
using StandardAssets::ConfigOverride;
using StandardAssets::EndOutcome;
using StandardAssets::LevelBarDesign;
using StandardAssets::SA;
using StandardAssets::UIColors;
using StandardAssets::Values;

// The shown number is currentLevel + 1, or currentLevel itself when minus1Level is set: index 4
// reads 5 or 4.
struct LevelTextCase {
    int currentLevel;
    bool minus1Level;
    const char* levelName;
    const char* shown;
};

TEST_F(HudFixture, TheLevelTextShowsTheLevelNumberOnceBeforeTheFirstFrame) {
    const LevelTextCase cases[] = {{0, false, "LEVEL", "LEVEL 1"},
                                   {4, false, "LEVEL", "LEVEL 5"},
                                   {4, true, "LEVEL", "LEVEL 4"},
                                   {0, true, "LEVEL", "LEVEL 0"},
                                   {41, false, "STAGE", "STAGE 42"}};
    for (const LevelTextCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case starts from a fresh state, so neither the objects nor the level of the
        // previous case can colour the result.
        Reset();
        ConfigOverride name(Config::GameSettings.EndPanel.levelName, std::string(c.levelName));
        Values::currentLevel = c.currentLevel;
        engine.BeginBuild();
        auto& text = engine::GameObject::Create("Text").AddComponent<engine::Text>();
        auto& level = text.gameObject().AddComponent<StandardAssets::LevelText>();
        // Set before EndBuild and the first frame, because the text is written once and a later
        // change would not show.
        level.minus1Level = c.minus1Level;
        engine.EndBuild();
        host.RunFrames(1);
        EXPECT_EQ(text.text(), c.shown);
        // A text that were read again each frame would now show a number ten higher, so the
        // unchanged text proves the single write.
        Values::currentLevel = c.currentLevel + 10;
        host.RunFrames(1);
        EXPECT_EQ(text.text(), c.shown) << "written once";
    }
}

// Checks the label as BuildLevelHud wires it, where the test above attaches the component to a
// bare text.
TEST_F(HudFixture, TheHudsLevelTextReadsLevelOne) {
    const GenoSprint::LevelHud hud = BuildHud();
    host.RunFrames(1);
    ASSERT_NE(hud.levelText, nullptr);
    EXPECT_EQ(hud.levelText->text->text(), "LEVEL 1");
}

TEST_F(HudFixture, TheFillBarIsHiddenUntilSetAndFollowsTheFillOnlyInTheGamePhase) {
    const GenoSprint::LevelHud hud = BuildHud();
    host.RunFrames(1);
    // The static pointer is how code without a reference to the HUD finds the bar, so it must name
    // this HUD's bar. ASSERT stops here because the lines below use that bar.
    ASSERT_EQ(StandardAssets::LevelFillBar::fillBar, hud.fillBar);
    engine::GameObject& bar = hud.fillBar->gameObject();
    engine::Image& fill = *hud.fillBar->image;
    EXPECT_FALSE(bar.activeSelf()) << "hidden before SA.SetFill";

    SA::IsGame(true);
    // SetFill shows the bar and stores the value at once, while the image takes it over in the
    // next frame. That is why the test reads Values::fillBar before running a frame and
    // fillAmount() after it.
    SA::SetFill(0.4f);
    EXPECT_TRUE(bar.activeSelf());
    EXPECT_FLOAT_EQ(Values::fillBar, 0.4f);
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f);

    SA::IsGame(false);
    // Two frames pass with 0.8 requested, yet the image must stay at the 0.4 it got in the game
    // phase.
    SA::SetFill(0.8f);
    host.RunFrames(2);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.4f) << "outside the game phase the bar keeps its fill";
}

// [SECTION] end-of-level bar

struct BarCase {
    // A case pairs an outcome, which decides text and colour, with a design, which decides the
    // visible variant. The last field is a pointer to member, so a case can name its variant
    // before a bar exists.
    EndOutcome outcome;
    StandardAssets::UIEndPanelDesign design;
    const char* text;
    UIColors color;
    engine::Ref<engine::GameObject> LevelBarDesign::*shown;
};

TEST_F(HudFixture, TheLevelBarShowsItsDesignWithTheOutcomesTextAndColour) {
    using D = StandardAssets::UIEndPanelDesign;
    const BarCase cases[] = {
        {EndOutcome::Win, D::bar, "LEVEL COMPLETED", UIColors::blue, &LevelBarDesign::bar},
        {EndOutcome::Lose, D::round, "LEVEL FAILED", UIColors::grey, &LevelBarDesign::round},
        {EndOutcome::Bonus, D::bar, "BONUS LEVEL FAILED", UIColors::gold, &LevelBarDesign::bar},
        {EndOutcome::Win, D::without, "LEVEL COMPLETED", UIColors::blue, &LevelBarDesign::without},
        {EndOutcome::Bonus, D::round, "BONUS LEVEL FAILED", UIColors::gold, &LevelBarDesign::round},
    };
    // Win, Lose and Bonus appear with differing designs, so a text or colour wrongly tied to the
    // design would fail in one of the rounds.
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.text);
        Reset();
        // Placed before the resources and the bar are made and alive until the end of the loop
        // body, so the build and the first frame both run under the chosen design.
        ConfigOverride design(Config::DesignSettings.uiEndPanelDesign, c.design);
        MakeResources();
        engine.BeginBuild();
        engine::GameObject& panel = engine::RectTransform::CreateObject("Panel").gameObject();
        LevelBarDesign& bar = GenoSprint::BuildLevelBar(panel, c.outcome, {0.0f, 0.0f});
        engine.EndBuild();
        host.RunFrames(1);

        for (auto variant : {&LevelBarDesign::round, &LevelBarDesign::bar, &LevelBarDesign::without})
            EXPECT_EQ((bar.*variant)->activeSelf(), variant == c.shown);
        // One text for each of the three variants. They are all filled, so the check below does
        // not depend on which variant is visible.
        ASSERT_EQ(bar.endBarText.size(), 3u);
        for (const auto& text : bar.endBarText) EXPECT_EQ(text->text(), c.text) << "every text, shown or not";
        // The outcome's colour is on the shown plate at once, not only stored.
        const std::string front = UikitTest::Hex(StandardAssets::Resources::GetColors(c.color)[2]);
        for (auto* palette : bar.gameObject().GetComponentsInChildren<StandardAssets::SetColor>()) {
            EXPECT_EQ(palette->color, c.color);
            // Without this check an empty front list would skip the loop below and the colour test
            // would pass without comparing anything.
            ASSERT_FALSE(palette->front.empty());
            for (const auto& image : palette->front) EXPECT_EQ(UikitTest::Hex(image->color), front);
        }
    }
}

// The cast makes an outcome that no case above uses. Both the lookup and a whole bar built with it
// are tried, and the bar still has to get through its first frame.
TEST_F(HudFixture, AnOutcomeWithoutTextsLeavesTheBarAlone) {
    EXPECT_EQ(LevelBarDesign::OutcomeText(static_cast<EndOutcome>(9)), "");
    MakeResources();
    engine.BeginBuild();
    engine::GameObject& panel = engine::RectTransform::CreateObject("Panel").gameObject();
    LevelBarDesign& bar = GenoSprint::BuildLevelBar(panel, static_cast<EndOutcome>(9), {0.0f, 0.0f});
    engine.EndBuild();
    host.RunFrames(1);
    for (const auto& text : bar.endBarText) EXPECT_EQ(text->text(), "");
}

// [SECTION] variant switches

struct ColorDesignCase {
    // At most one of the three flags is true in a case; a design value outside the named ones
    // hides all three variants.
    StandardAssets::UIColorDesign design;
    bool mono, inner, outer;
};

TEST_F(HudFixture, TheBarVariantFollowsTheColourDesign) {
    using D = StandardAssets::UIColorDesign;
    const ColorDesignCase cases[] = {{D::mono, true, false, false},
                                     {D::inner, false, true, false},
                                     {D::outer, false, false, true},
                                     {static_cast<D>(5), false, false, false}};
    for (const ColorDesignCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.design));
        Reset();
        ConfigOverride design(Config::DesignSettings.uiColorDesign, c.design);
        engine.BeginBuild();
        // The component stands alone here and its three slots are filled by hand before EndBuild,
        // so the switching is tested without the rest of the HUD.
        auto& bar = engine::GameObject::Create("Bar").AddComponent<StandardAssets::LevelBarScript>();
        bar.mono = &engine::GameObject::Create("mono", &bar.transform());
        bar.inner = &engine::GameObject::Create("inner", &bar.transform());
        bar.outer = &engine::GameObject::Create("outer", &bar.transform());
        engine.EndBuild();
        host.RunFrames(1);
        EXPECT_EQ(bar.mono->activeSelf(), c.mono);
        EXPECT_EQ(bar.inner->activeSelf(), c.inner);
        EXPECT_EQ(bar.outer->activeSelf(), c.outer);
    }
}

struct VersionCase {
    StandardAssets::Version version;
    const char* shown;  // empty: the variants are left as they were
};

// The variants are checked straight after the build, with no frame run, and again after the level
// object was switched off and on.
TEST_F(HudFixture, TheElementVariantFollowsTheDesignVersionOnEveryEnabling) {
    using V = StandardAssets::Version;
    const VersionCase cases[] = {{V::Amur, "Amur"},
                                 {V::Koala, "Koala"},
                                 {V::Viper, "Viper"},
                                 {V::Cat, "Cat"},
                                 {static_cast<V>(6), ""}};
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.shown);
        Reset();
        ConfigOverride version(Config::DesignSettings.version, c.version);
        engine.BeginBuild();
        auto& level = engine::GameObject::Create("Level").AddComponent<StandardAssets::LevelScript>();
        // Pointers to the four slots let loops fill and check them by index. Slots and names must
        // keep the same order, since entry i of one is compared with entry i of the other.
        engine::Ref<engine::GameObject>* slots[] = {&level.Amur, &level.Koala, &level.Viper, &level.Cat};
        const char* names[] = {"Amur", "Koala", "Viper", "Cat"};
        for (int i = 0; i < 4; ++i) *slots[i] = &engine::GameObject::Create(names[i], &level.transform());
        engine.EndBuild();
        for (int pass = 0; pass < 2; ++pass) {
            // For version 6 all four are expected active, as they were created; otherwise only the
            // one whose name matches.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ((*slots[i])->activeSelf(), *c.shown == '\0' || std::string(c.shown) == names[i]);
            // Spoils the state before the second pass: in the Koala case Amur is now wrongly on,
            // and only a fresh choice on enabling turns it off again. Without this line the second
            // pass would find the right state even if nothing had run.
            level.Amur->SetActive(true);
            level.gameObject().SetActive(false);
            level.gameObject().SetActive(true);
        }
    }
}

}  // namespace
}  // namespace HudTest
