// The layered shape builder: layer objects created once and found again, sizes, corners, places and colours
// of the five shape layers, and the builder's object kept hidden in the running game.
#include <gtest/gtest.h>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/uikit/UikitTestSupport.h"
#include "uikit/DesignTime.h"
#include "uikit/UIShapeScript.h"

using namespace StandardAssets;

namespace {

// Turns design time on for each test's body, because the builder behaves differently without it:
// the last test switches it off and sees the object hidden.
class ShapeTest : public UikitTest::KitFixture {
protected:
    // The flag must be up before a test adds a UIShapeScript, so it is set here and not in Build.
    ShapeTest() { DesignTime::active = true; }
    // DesignTime::active is static and outlives the test, so it is put back for whichever test
    // runs next in this process.
    ~ShapeTest() override { DesignTime::active = false; }

    // Each call makes a new object, so a test may build twice and compare. The settings go in
    // first, then SpawnObjects creates the layer images, and SetShape sizes and colours those
    // images last.
    UIShapeScript& Build(const UIShapeScript::ShapeStyleSettings& settings) {
        auto& shape = engine::RectTransform::CreateObject("Shape").gameObject().AddComponent<UIShapeScript>();
        shape.element = settings;
        shape.SpawnObjects();
        shape.SetShape();
        return shape;
    }
    // The values are chosen so that each one leaves its own trace in the sizes, for example 210 +
    // 8 = 218 for the outline and 210 + 8 + 4 = 222 for the one behind it.
    static UIShapeScript::ShapeStyleSettings Example() {
        UIShapeScript::ShapeStyleSettings s;
        s.width = 210;
        s.height = 70;
        s.frontWidth = 10;
        s.outlineWidth = 8;
        s.outlineBackWidth = 4;
        s.backHeight = 10;
        s.topHeight = 6;
        s.outlineBackHeight = 3;
        s.uniform = true;
        s.cornerRadiusUniform = 40;
        return s;
    }
    static engine::RectTransform& Rect(const engine::Ref<engine::RoundedImage>& image) {
        return engine::RectTransform::Of(image->gameObject());
    }
};

// The top face is 70 - 10 = 60 high and raised by 5, so its upper edge stays at 35. The front
// hangs from its top pivot at 35 - 6 = 29 and is 60 - 6 = 54 high, which ends at -25, level with
// the top face's lower edge. The requested radius of 40 is cut to 3/7 of a height: 30 for 70,
// 33.43 for 78 and 35.14 for 82.
TEST_F(ShapeTest, LayersAreSizedPlacedAndRoundedFromTheSettings) {
    UIShapeScript& shape = Build(Example());
    struct Expect {
        // A reference to the shape's own field, so the table must not outlive the shape.
        const engine::Ref<engine::RoundedImage>& image;
        engine::Vector2 size, position, pivot;
        float radius;
    };
    const Expect cases[] = {
        {shape.imgOutoutline, {222, 82}, {0, -3}, {0.5f, 0.5f}, 35.142857f},
        {shape.imgOutline, {218, 78}, {0, 0}, {0.5f, 0.5f}, 33.428571f},
        {shape.imgTop, {210, 60}, {0, 5}, {0.5f, 0.5f}, 30},
        {shape.imgBack, {210, 62}, {0, -34}, {0.5f, 0.0f}, 30},
        {shape.imgFront, {200, 54}, {0, 29}, {0.5f, 1.0f}, 30},
    };
    for (const Expect& c : cases) {
        // A missing layer ends the test here, before the lines below dereference it.
        ASSERT_TRUE(c.image);
        const std::string layer = c.image->gameObject().name();
        EXPECT_EQ(Rect(c.image).sizeDelta(), c.size) << layer;
        EXPECT_EQ(Rect(c.image).anchoredPosition(), c.position) << layer;
        EXPECT_EQ(Rect(c.image).pivot(), c.pivot) << layer;
        const engine::CornerRadii r = c.image->radii();
        for (float radius : {r.x, r.y, r.z, r.w}) EXPECT_NEAR(radius, c.radius, 1e-4f) << layer;
        EXPECT_TRUE(c.image->gameObject().activeSelf()) << layer;
    }
}

// The limit works corner by corner. With a height of 70 it is 30, so 40 becomes 30 while 10 stays
// 10; scaling all four by the same 0.75 would have given 7.5.
TEST_F(ShapeTest, OnlyRadiiAboveTheLimitAreScaledDown) {
    UIShapeScript::ShapeStyleSettings s = Example();
    s.uniform = false;
    s.cornerRadius = {40, 10, 40, 10};
    const engine::CornerRadii r = Build(s).imgTop->radii();
    EXPECT_EQ(r, (engine::CornerRadii{30, 10, 30, 10}));
    s.maxCorner = true;
    EXPECT_EQ(Build(s).imgTop->radii(), (engine::CornerRadii{40, 10, 40, 10})) << "maxCorner keeps them";
}

// The outer outline shows through its height of 2 alone, while the plain outline and the back have
// nothing to show and are switched off. The front loses more (500 and 100) than the face has, and
// its size stops at 0 by 0 instead of turning negative.
TEST_F(ShapeTest, LayersWithoutWidthAreHiddenAndAFaceNeverGoesBelowZero) {
    UIShapeScript::ShapeStyleSettings s;
    s.outlineBackHeight = 2;
    s.frontWidth = 500;
    s.topHeight = 100;
    UIShapeScript& shape = Build(s);
    EXPECT_FALSE(shape.imgOutline->gameObject().activeSelf());
    EXPECT_TRUE(shape.imgOutoutline->gameObject().activeSelf());
    EXPECT_FALSE(shape.imgBack->gameObject().activeSelf());
    EXPECT_EQ(Rect(shape.imgFront).sizeDelta(), engine::Vector2(0, 0));
}

// Example sets no gradient keys, so the front counts as flat: its sprite is null and its gradient
// script is told not to draw one.
TEST_F(ShapeTest, ColoursComeFromTheSettingsAndAFlatFaceDropsItsSprite) {
    UIShapeScript::ShapeStyleSettings s = Example();
    s.frontColor = engine::Color(0.1f, 0.2f, 0.3f, 1);
    s.backColor = engine::Color(0.4f, 0.5f, 0.6f, 1);
    UIShapeScript& shape = Build(s);
    EXPECT_EQ(shape.imgFront->color, s.frontColor);
    EXPECT_EQ(shape.imgBack->color, s.backColor);
    EXPECT_EQ(shape.imgOutline->color, s.outlineColor);
    EXPECT_EQ(shape.imgOutoutline->color, s.outlineBackColor);
    EXPECT_EQ(shape.imgFront->sprite, nullptr);
    EXPECT_FALSE(shape.imgFront->gameObject().GetComponent<UIGradientScript>()->setGradient);
}

// Siblings draw from first to last, so the child order puts the outer outline at the bottom and
// the front on top. The rebuild compares addresses, which would differ if a layer had been created
// anew.
TEST_F(ShapeTest, LayersDrawInTheirLayerOrderAndARebuildReusesThem) {
    UIShapeScript& shape = Build(Example());
    engine::Transform& group = *shape.childGroup;
    EXPECT_EQ(shape.transform().GetChild(0), &group);
    EXPECT_EQ(group.gameObject().name(), "childGroup");
    const char* order[] = {"outoutline", "outline", "top", "back", "front"};
    ASSERT_EQ(group.childCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(group.GetChild(i)->gameObject().name(), order[i]);
    engine::RoundedImage* front = shape.imgFront.get();
    shape.childGroup = nullptr;  // found again by its layer id
    shape.SpawnObjects();
    EXPECT_EQ(shape.childGroup.get(), &group);
    EXPECT_EQ(group.childCount(), 5);
    EXPECT_EQ(shape.imgFront.get(), front);
}

// The extra object carries the same layer id under the same group, so the search meets two
// candidates. The one already in use has to win, or a rebuild would move the face to another
// object.
TEST_F(ShapeTest, ASecondObjectOfOneLayerLeavesTheFirstInCharge) {
    UIShapeScript& shape = Build(Example());
    engine::RoundedImage* first = shape.imgFront.get();
    engine::GameObject& extra =
        engine::RectTransform::CreateObject("front", shape.childGroup.get()).gameObject();
    extra.AddComponent<engine::RoundedImage>();
    extra.AddComponent<UILayerID>().uilayer = UILayer::front;
    shape.SpawnObjects();
    EXPECT_EQ(shape.imgFront.get(), first);
    EXPECT_EQ(extra.transform().parent(), shape.childGroup.get()) << "the second stays where it is";
}

// The source has uniform on with radius 40 and the target has it off with 7, so copying either
// field would show. The four separate corner radii are copied.
TEST_F(ShapeTest, CloneCopiesAllButTheUniformRadius) {
    UIShapeScript::ShapeStyleSettings from = Example();
    from.cornerRadius = {1, 2, 3, 4};
    from.frontGradient.colorKeys = {{engine::Color::red(), 0.0f}};
    UIShapeScript::ShapeStyleSettings to;
    to.uniform = false;
    to.cornerRadiusUniform = 7;
    to.Clone(from);
    EXPECT_EQ(to.width, 210);
    EXPECT_EQ(to.outlineBackHeight, 3);
    EXPECT_EQ(to.cornerRadius, from.cornerRadius);
    EXPECT_FALSE(to.uniform);
    EXPECT_EQ(to.cornerRadiusUniform, 7);
    ASSERT_EQ(to.frontGradient.colorKeys.size(), 1u);
    EXPECT_EQ(to.frontGradient.colorKeys[0].color, engine::Color::red());
}

// Design time is switched off before the component is added. The second check runs no frame after
// SetActive(true), so the object has to hide itself during the activation.
TEST_F(ShapeTest, InTheRunningGameTheBuildersObjectStaysHidden) {
    DesignTime::active = false;
    engine::GameObject& go = engine::RectTransform::CreateObject("Shape").gameObject();
    go.AddComponent<UIShapeScript>();
    host.RunFrames(1);
    EXPECT_FALSE(go.activeSelf());
    go.SetActive(true);
    EXPECT_FALSE(go.activeSelf());
}

}  // namespace
