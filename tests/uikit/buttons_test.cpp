// Kit buttons: the layout a Button record gives its layers, colours and effects by the design, the label, and
// the press feedback of ButtonClick; the lab's switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Values.h"
#include "core/boot/Initialize.h"
#include "core/config/EnumNames.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/uikit/UikitTestSupport.h"
#include "uikit/Animations.h"
#include "uikit/KitWidgets.h"

using namespace StandardAssets;
using UikitTest::Hex;

namespace {

// Builds buttons through KitButton on a bare canvas and reads back the sizes, colours, radii and
// active flags that the set-up gave each layer. Design settings are read during set-up, so a test
// places its ConfigOverride before Make, or changes the record and calls Init again. The static
// lookups behind the set-up need the live Resources instance that the fixture constructor creates
// first. The press tests build on the same fixture, open the haptic switches and call the pointer
// handlers and Step directly, so no real input or frame timing is involved.
engine::Vector2 SizeOf(const engine::Ref<engine::GameObject>& go) {
    return engine::RectTransform::Of(*go).sizeDelta();
}

class ButtonTest : public UikitTest::KitFixture {
protected:
    ButtonTest() {
        MakeResources();
        canvas = &engine::RectTransform::CreateObject("Canvas").gameObject();
    }
    ButtonScript& Make(const ButtonStyle& style) { return KitButton(*canvas, "Button", style); }
    engine::GameObject* canvas = nullptr;
};

// One row of the layout table: the first four fields are the input, the rest the expected layer
// sizes, icon position and gloss travel.
struct LayoutCase {
    UIButtonSize size;
    UIButtonHeight height;
    UIColorDesign colorDesign;
    float sideScaling;
    engine::Vector2 background, back, front;
    float iconX, glossTravel;
};

TEST_F(ButtonTest, LayersAreSizedBySizeClassHeightClassColourDesignAndSideScaling) {
    // With inner and mono, back and front are both 15 smaller than the background each way, so 320
    // x 90 gives 305 x 75. With outer, the back keeps the full width and only the front loses 15
    // of it: 370, then 355. Where the icon sits at the side, its centre is 45 in from the left
    // edge: -(320 / 2 - 45) = -115. Round and SmallIcon centre it at 0.
    const LayoutCase cases[] = {
        {UIButtonSize::Medium,
         UIButtonHeight::def,
         UIColorDesign::inner,
         0,
         {320, 90},
         {305, 75},
         {305, 75},
         -115,
         205},
        {UIButtonSize::XSmall,
         UIButtonHeight::def,
         UIColorDesign::mono,
         0,
         {220, 90},
         {205, 75},
         {205, 75},
         -65,
         155},
        {UIButtonSize::Round,
         UIButtonHeight::def,
         UIColorDesign::inner,
         0,
         {90, 90},
         {75, 75},
         {75, 75},
         0,
         50},
        {UIButtonSize::Round,
         UIButtonHeight::def,
         UIColorDesign::outer,
         0,
         {90, 90},
         {90, 75},
         {75, 75},
         0,
         50},
        {UIButtonSize::Large,
         UIButtonHeight::biggest,
         UIColorDesign::outer,
         0,
         {370, 130},
         {370, 115},
         {355, 115},
         -140,
         230},
        {UIButtonSize::Small,
         UIButtonHeight::big,
         UIColorDesign::inner,
         10,
         {280, 110},
         {265, 95},
         {265, 95},
         -95,
         190},
        {UIButtonSize::SmallIcon,
         UIButtonHeight::def,
         UIColorDesign::inner,
         10,
         {230, 90},
         {215, 75},
         {215, 75},
         0,
         165},
    };
    for (const LayoutCase& c : cases) {
        // Both overrides live for one row only and stand before Make, because the sizes are worked
        // out while the button is being set up.
        ConfigOverride design(Config::DesignSettings.uiColorDesign, c.colorDesign);
        ConfigOverride side(Config::DesignSettings.sideScaling, c.sideScaling);
        // Each row turns on the icon and the gloss, so that the icon position and the sweep end
        // can be checked on the same button.
        Button& b =
            Make({.size = c.size, .height = c.height, .iconOn = true, .vfx = UIVFX::gloss, .text = "go"})
                .button;
        const std::string what = std::string(ToString(c.size)) + " " + std::string(ToString(c.height));
        EXPECT_EQ(SizeOf(b.background[0]), c.background) << what;
        EXPECT_EQ(SizeOf(b.back[0]), c.back) << what;
        EXPECT_EQ(SizeOf(b.front[0]), c.front) << what;
        EXPECT_FLOAT_EQ(b.icon[0]->transform().localPosition().x, c.iconX) << what;
        EXPECT_FLOAT_EQ(b.d.e, c.glossTravel) << what;
        EXPECT_FLOAT_EQ(b.vfxGloss[0]->endPos.x, c.glossTravel) << what;
    }
}

TEST_F(ButtonTest, LabelAreaFollowsTheFaceAndTheIcon) {
    Button& plain = Make({.size = UIButtonSize::Medium, .text = "play"}).button;
    EXPECT_EQ(plain.buttonText->text(), "PLAY");
    // The label is 30 narrower than the 305 wide face: 275.
    EXPECT_EQ(engine::RectTransform::Of(plain.buttonText->gameObject()).sizeDelta(),
              engine::Vector2(275, 75));
    Button& withIcon = Make({.size = UIButtonSize::Medium, .iconOn = true, .text = "shop"}).button;
    auto& rect = engine::RectTransform::Of(withIcon.buttonText->gameObject());
    // The icon takes 65 off the label, 275 - 65 = 210, and the label moves right by half of that,
    // 32.5. With a centred pivot its right edge stays at 137.5 (32.5 + 105) and only the left edge
    // gives way.
    EXPECT_EQ(rect.sizeDelta(), engine::Vector2(210, 75));
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(32.5f, 0));
    Button& round = Make({.size = UIButtonSize::Round, .text = "x"}).button;
    EXPECT_FALSE(round.buttonText->gameObject().activeSelf()) << "round buttons carry no label";
}

TEST_F(ButtonTest, FaceIsTheFrontColourAndTheThicknessTheBackColour) {
    // Under any other outline rule the background layer would take the rule's colour instead of
    // gold's own dark tone.
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    Button& b = Make({.color = UIColors::gold, .text = "go"}).button;
    EXPECT_EQ(Hex(b.front[0]->GetComponent<engine::Image>()->color), "#FFA200");
    EXPECT_EQ(Hex(b.back[0]->GetComponent<engine::Image>()->color), "#FF5E00");
    EXPECT_EQ(Hex(b.background[0]->GetComponent<engine::Image>()->color), "#802F00");
    EXPECT_EQ(Hex(b.icon[0]->GetComponent<engine::Image>()->color), "#FF9500");
    b.uiColor = UIColors::green;
    // The colour is only a field of the record until Init runs again and paints the existing
    // layers from the new palette row.
    b.Init();
    EXPECT_EQ(Hex(b.front[0]->GetComponent<engine::Image>()->color), "#00D258") << "a new set-up recolours";
}

TEST_F(ButtonTest, RadiiComeFromTheShapeDesignAndRoundButtonsAreFullyRound) {
    // Both settings are pinned because the radii depend on the pair; rounded with inner gives
    // 37.5, 32.5, 32.5 and 27.5 from the background to the icon plate.
    ConfigOverride design(Config::DesignSettings.uiColorDesign, UIColorDesign::inner);
    ConfigOverride shape(Config::DesignSettings.uiShapeDesign, UIShapeDesign::rounded);
    Button& b = Make({.text = "go"}).button;
    auto radius = [](const engine::Ref<engine::GameObject>& go) {
        return go->GetComponent<engine::RoundedImage>()->radius();
    };
    EXPECT_FLOAT_EQ(radius(b.background[0]), 37.5f);
    EXPECT_FLOAT_EQ(radius(b.back[0]), 32.5f);
    EXPECT_FLOAT_EQ(radius(b.front[0]), 32.5f);
    EXPECT_FLOAT_EQ(radius(b.icon[0]), 27.5f);
    // The round size wins over the shape design: the rounded override is still active, yet the
    // radius is 100 and not 32.5.
    Button& round = Make({.size = UIButtonSize::Round, .text = ""}).button;
    EXPECT_FLOAT_EQ(radius(round.front[0]), 100.0f);
}

TEST_F(ButtonTest, ATransparentButtonHasNoBackgroundNoBackAndNoEffect) {
    ConfigOverride alpha(Config::DesignSettings.transparentAlpha, 0.5f);
    // Both effects are tried because they are switched off in different ways: the gloss by its
    // whole object, the glow by its component.
    for (UIVFX vfx : {UIVFX::gloss, UIVFX::glow}) {
        Button& b = Make({.vfx = vfx, .transparent = true, .text = "skip"}).button;
        EXPECT_FALSE(b.background[0]->activeSelf());
        EXPECT_FALSE(b.back[0]->activeSelf());
        const engine::Color face = b.front[0]->GetComponent<engine::Image>()->color;
        // Hex leaves alpha out, so the configured opacity needs the separate check that follows.
        EXPECT_EQ(Hex(face), Hex(Config::DesignSettings.transparentColor));
        EXPECT_FLOAT_EQ(face.a, 0.5f);
        EXPECT_FALSE(b.vfxGloss[0]->gameObject().activeSelf());
        EXPECT_FALSE(b.vfxGlow[0]->enabled());
    }
}

TEST_F(ButtonTest, EffectsStartByTheRecordAndTheGlowRunsFromFrontToGlowColour) {
    ConfigOverride outline(Config::DesignSettings.uiOutline, UIDesignOutline::colored);
    Button& glow = Make({.color = UIColors::blue, .vfx = UIVFX::glow, .text = ""}).button;
    EXPECT_TRUE(glow.vfxGlow[0]->enabled());
    EXPECT_TRUE(glow.vfxGlow[0]->startAnimate);
    // The glow starts at the face colour, so the button looks unchanged at the low point, and runs
    // to the last entry of blue's palette row.
    EXPECT_EQ(Hex(glow.vfxGlow[0]->startColor), "#00A2FF");
    EXPECT_EQ(Hex(glow.vfxGlow[0]->endColor), "#00FFD4");
    EXPECT_FALSE(glow.vfxGloss[0]->gameObject().activeSelf());
    Button& gloss = Make({.vfx = UIVFX::gloss, .text = ""}).button;
    EXPECT_TRUE(gloss.vfxGloss[0]->gameObject().activeSelf());
    EXPECT_FALSE(gloss.vfxGlow[0]->enabled());
}

TEST_F(ButtonTest, WithoutButtonBackgroundTheOutlineLayerIsHidden) {
    ConfigOverride background(Config::DesignSettings.buttonBackground, false);
    Button& b = Make({.text = "go"}).button;
    EXPECT_FALSE(b.background[0]->activeSelf());
    // The setting concerns the outline layer alone; the thickness layer under the face has to stay
    // visible.
    EXPECT_TRUE(b.back[0]->activeSelf());
}

TEST_F(ButtonTest, IconColoursOverrideThePaletteWhenAsked) {
    ButtonScript& script = Make({.icon = UIIcon::Lock, .iconOn = true, .text = ""});
    Button& b = script.button;
    b.setIconColor = true;
    b.backColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    b.iconColor = engine::Color(0.9f, 0.8f, 0.7f, 1);
    // The record already went through one set-up inside Make, so the override colours take effect
    // only with this second one.
    b.Init();
    // backColor goes to the plate behind the symbol and iconColor to the symbol itself, which sit
    // in separate lists, icon and icons.
    EXPECT_EQ(Hex(b.icon[0]->GetComponent<engine::Image>()->color), Hex(b.backColor));
    EXPECT_EQ(Hex(b.icons[0]->GetComponent<engine::Image>()->color), Hex(b.iconColor));
    EXPECT_EQ(b.icons[0]->GetComponent<engine::Image>()->sprite, Resources::scr->GetIcon(UIIcon::Lock));
}

TEST_F(ButtonTest, OnlyTheChildrenOfTheCurrentColourDesignShow) {
    for (UIColorDesign design : {UIColorDesign::mono, UIColorDesign::inner, UIColorDesign::outer}) {
        ConfigOverride colorDesign(Config::DesignSettings.uiColorDesign, design);
        Button& b = Make({.text = "go"}).button;
        engine::Transform& scaling = *b.scalingTransform;
        for (int i = 0; i < scaling.childCount(); ++i) {
            engine::GameObject& child = scaling.GetChild(i)->gameObject();
            // Children without a marker belong to every colour design and are passed over; a
            // marked child must be active exactly when its design is the configured one.
            if (auto* marker = child.GetComponent<ButtonChild>()) {
                EXPECT_EQ(child.activeSelf(), marker->uiColorDesign == design) << child.name();
            }
        }
    }
}

// Whether a point lies inside a rounded rectangle centred at the origin (corners of radius r).
bool InsideRounded(engine::Vector2 p, engine::Vector2 size, float r) {
    const float cx = std::clamp(p.x, -(size.x * 0.5f - r), size.x * 0.5f - r);
    const float cy = std::clamp(p.y, -(size.y * 0.5f - r), size.y * 0.5f - r);
    return std::hypot(p.x - cx, p.y - cy) <= r + 0.01f;
}

struct ShineCase {
    UIShapeDesign shape;
    UIButtonSize size;
    UIButtonHeight height;
};

std::string ShineName(const ShineCase& c) {
    std::string name(ToString(c.shape));
    return name.append("_").append(ToString(c.size)).append("_").append(ToString(c.height));
}

// The shine band of the inner colour design follows the face's rounded shape: every point of its own rounded
// outline lies inside the face's outline, on pills, rounded and edged faces, round buttons included.
TEST_F(ButtonTest, TheShineBandLiesInsideTheFacesRoundedShape) {
    ConfigOverride colorDesign(Config::DesignSettings.uiColorDesign, UIColorDesign::inner);
    const ShineCase cases[] = {
        {UIShapeDesign::round, UIButtonSize::Medium, UIButtonHeight::def},
        {UIShapeDesign::round, UIButtonSize::Round, UIButtonHeight::def},
        {UIShapeDesign::round, UIButtonSize::Large, UIButtonHeight::biggest},
        {UIShapeDesign::rounded, UIButtonSize::Small, UIButtonHeight::def},
        {UIShapeDesign::rounded, UIButtonSize::SmallIcon, UIButtonHeight::big},
        {UIShapeDesign::edge, UIButtonSize::XSmall, UIButtonHeight::def},
        {UIShapeDesign::edge, UIButtonSize::Round, UIButtonHeight::def},
    };
    for (const ShineCase& c : cases) {
        SCOPED_TRACE(ShineName(c));
        ConfigOverride shape(Config::DesignSettings.uiShapeDesign, c.shape);
        Button& b = Make({.size = c.size, .height = c.height, .text = "go"}).button;
        engine::Transform* shine = b.scalingTransform->Find("Shine");
        ASSERT_NE(shine, nullptr);
        ASSERT_TRUE(shine->gameObject().activeSelf());
        auto* face = dynamic_cast<engine::RoundedImage*>(b.front[0]->GetComponent<engine::Image>());
        auto* band = dynamic_cast<engine::RoundedImage*>(shine->gameObject().GetComponent<engine::Image>());
        ASSERT_TRUE(face && band);
        const engine::Vector2 faceSize = SizeOf(b.front[0]);
        const float faceRadius = face->FittedRadii(faceSize.x, faceSize.y).x;
        const engine::Vector2 bandSize = engine::RectTransform::Of(shine->gameObject()).sizeDelta();
        const engine::Vector2 at = engine::RectTransform::Of(shine->gameObject()).anchoredPosition();
        const float bandRadius = band->FittedRadii(bandSize.x, bandSize.y).x;
        ASSERT_GT(bandSize.x, 0.0f);
        ASSERT_GT(bandSize.y, 0.0f);
        EXPECT_GT(at.y, 0.0f) << "on the upper part of the face";
        // The band's outline: its four corner arcs, sampled.
        for (int corner = 0; corner < 4; ++corner) {
            const float sx = corner % 2 == 0 ? -1.0f : 1.0f, sy = corner < 2 ? 1.0f : -1.0f;
            const engine::Vector2 centre{at.x + sx * (bandSize.x * 0.5f - bandRadius),
                                         at.y + sy * (bandSize.y * 0.5f - bandRadius)};
            for (int step = 0; step <= 8; ++step) {
                const float a = step * 3.14159265f / 16.0f;
                const engine::Vector2 p{centre.x + sx * bandRadius * std::cos(a),
                                        centre.y + sy * bandRadius * std::sin(a)};
                EXPECT_TRUE(InsideRounded(p, faceSize, faceRadius))
                    << "corner " << corner << " at " << p.x << ", " << p.y;
            }
        }
    }
}

TEST_F(ButtonTest, ATransparentPlateHasNoShine) {
    ConfigOverride colorDesign(Config::DesignSettings.uiColorDesign, UIColorDesign::inner);
    Button& plate = Make({.transparent = true, .text = "later"}).button;
    EXPECT_FALSE(plate.scalingTransform->Find("Shine")->gameObject().activeSelf());
    Button& solid = Make({.text = "play"}).button;
    EXPECT_TRUE(solid.scalingTransform->Find("Shine")->gameObject().activeSelf());
}

TEST_F(ButtonTest, ButtonScalingScalesTheScalingTransform) {
    ConfigOverride scaling(Config::DesignSettings.buttonScaling, 1.25f);
    Button& b = Make({.text = "go"}).button;
    // The factor goes to the inner scaling transform on all three axes, apart from the root
    // transform that the press feedback scales.
    EXPECT_EQ(b.scalingTransform->localScale(), engine::Vector3(1.25f, 1.25f, 1.25f));
}

// [SECTION] press feedback

class ButtonClickTest : public ButtonTest {
protected:
    // These switches are static, so they are set afresh for each test; the pulse counts below rely
    // on all three being on.
    ButtonClickTest() {
        Values::hapticAvailable = true;
        Values::hapticOn = true;
        Initialize::hapticReady = true;
    }
    ButtonClick& Clickable() {
        ButtonScript& script = Make({.text = "go"});
        auto* click = script.gameObject().GetComponent<ButtonClick>();
        // The listener captures the fixture and counts in its clicks member, so each test starts
        // again from zero.
        click->onClick.Add([this] { ++clicks; });
        host.RunFrames(1);
        return *click;
    }
    engine::PointerEventData data;
    int clicks = 0;
};

TEST_F(ButtonClickTest, HoldingShrinksAtThreeUnitsPerSecondAndReleasingSpringsBack) {
    ButtonClick& click = Clickable();
    click.OnPointerDown(data);
    EXPECT_EQ(sdk.haptics.pulses().size(), 1u);
    click.Step(0.01f);
    // The scale moves as a vector: 3 units x 0.01 s is a length of 0.03, shared equally by three
    // axes, so each loses 0.03 / sqrt(3) = 0.0173 and x becomes about 0.983.
    EXPECT_NEAR(click.transform().localScale().x, 1.0f - 0.03f / std::sqrt(3.0f), 1e-5f);
    // The whole way down is 0.125 x sqrt(3) = 0.217, about eight steps, so a hundred would show
    // any overshoot below 0.875.
    for (int i = 0; i < 100; ++i) click.Step(0.01f);
    EXPECT_NEAR(click.transform().localScale().x, 0.875f, 1e-6f) << "never below the held scale";
    click.OnPointerUp(data);
    for (int i = 0; i < 100 && click.startAnimate; ++i) click.Step(0.01f);
    EXPECT_FALSE(click.startAnimate);
    EXPECT_FALSE(click.animateUp);
    // The end is compared exactly, because a remainder left by one press would add up over many.
    EXPECT_EQ(click.transform().localScale(), engine::Vector3::one());
}

TEST_F(ButtonClickTest, APressDuringTheSpringBackKeepsTheRestingScale) {
    ButtonClick& click = Clickable();
    click.OnPointerDown(data);
    // Five steps bring the scale to about 0.913, so the second press comes while the button is
    // still smaller than at rest.
    for (int i = 0; i < 5; ++i) click.Step(0.01f);
    click.OnPointerUp(data);
    click.Step(0.01f);
    click.OnPointerDown(data);
    // If the press stored the live scale as its resting scale, every quick double press would
    // leave the button a little smaller.
    EXPECT_EQ(click.currentScale, engine::Vector3::one());
}

TEST_F(ButtonClickTest, APressDuringThePopInSpringsBackToTheFullSize) {
    ButtonScript& script = Make({.text = "continue"});
    engine::GameObject& button = script.gameObject();
    button.AddComponent<AnimationPopup>();
    auto* click = button.GetComponent<ButtonClick>();
    button.SetActive(false);
    button.SetActive(true);  // shown: the pop-in starts from nothing
    host.RunFrames(4);
    const float halfGrown = button.transform().localScale().x;
    ASSERT_GT(halfGrown, 0.1f);
    ASSERT_LT(halfGrown, 0.9f) << "pressed while still growing";
    click->OnPointerDown(data);
    host.RunFrames(3);
    click->OnPointerUp(data);
    host.RunFrames(120);
    EXPECT_FALSE(click->startAnimate);
    EXPECT_EQ(button.transform().localScale(), engine::Vector3::one());
    click->OnPointerDown(data);
    host.RunFrames(3);
    click->OnPointerUp(data);
    host.RunFrames(120);
    EXPECT_EQ(button.transform().localScale(), engine::Vector3::one()) << "and again on a later press";
}

TEST_F(ButtonClickTest, ClickRunsTheActionWithAPulseAndAOneTimeButtonOnlyOnce) {
    ButtonClick& click = Clickable();
    click.oneTime = true;
    click.OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(sdk.haptics.pulses().size(), 1u);
    EXPECT_EQ(sdk.haptics.pulses()[0].kind, engine::RecordingHaptics::Kind::Medium);
    // The flag is raised again so that a missing second pulse can come only from the one-time rule
    // and not from the haptic gate.
    Initialize::hapticReady = true;
    click.OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sdk.haptics.pulses().size(), 1u) << "no click pulse either";
    click.OnPointerDown(data);
    EXPECT_EQ(sdk.haptics.pulses().size(), 2u) << "the press still pulses";
    EXPECT_TRUE(click.startAnimate);
}

}  // namespace
