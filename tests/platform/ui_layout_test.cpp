/*
 * Checks where UI rectangles end up, from the scale a canvas takes on a given screen down to the
 * world corners of nested children. Two parameterised suites run tables of hand-computed cases
 * through one test body each, and plain tests cover changes made after the set-up: resizing,
 * moving, and reparenting. Canvas tests use UiWorld, which starts on a 720 x 1280 screen and
 * restores that size when it is destroyed, while the pure rectangle tests need only an Engine.
 * Corner indices recur throughout: 0 is bottom left, 1 top left and 2 top right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui_test_support.h"
#include "tests/support/CaseNames.h"

using namespace engine;
using uitest::UiWorld;

namespace {

// One screen and the scale it should give against the 720 x 1280 reference. The match value is a
// blend from 0 to 1 for MatchWidthOrHeight; the Expand and Shrink rows leave it at 0.
struct ScalerCase {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
};

class CanvasScalerFactor : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerFactor, FollowsTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    UiWorld world;
    GameObject& go = world.MakeCanvas("Canvas").gameObject();
    CanvasScaler& scaler = go.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {720, 1280};
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    // Asks for the factor directly with a size passed in, while the real screen is still 720 x
    // 1280. The steps below then check the same factor through the canvas.
    EXPECT_NEAR(scaler.ScaleFactorFor(static_cast<float>(c.width), static_cast<float>(c.height), 320),
                c.expected, 1e-5f);

    // The canvas takes the factor and still covers the screen exactly.
    Screen::SetSize(c.width, c.height);
    Canvas::UpdateCanvases();
    Canvas& canvas = *go.GetComponent<Canvas>();
    EXPECT_NEAR(canvas.scaleFactor(), c.expected, 1e-5f);
    RectTransform& rt = *go.GetComponent<RectTransform>();
    // The rectangle is in canvas units, so it is the pixel width divided by the factor: 1080 / 1.5
    // = 720. Multiplied by the scale, the corners come back to full pixels.
    EXPECT_NEAR(rt.rect().width, static_cast<float>(c.width) / c.expected, 1e-2f);
    auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1e-2f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 1e-2f);
}

using Match = CanvasScaler::ScreenMatchMode;
// Test names within a suite must be unique, so the name joins everything that tells two rows
// apart: size, mode and match.
std::string CanvasScalerFactorName(const ::testing::TestParamInfo<ScalerCase>& p) {
    // Indexed by the enum's numeric value, so the order here has to follow the order of
    // ScreenMatchMode; a new mode needs an entry too.
    constexpr const char* modes[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
    return CaseNames::Joined({CaseNames::Number(p.param.width) + "x" + CaseNames::Number(p.param.height),
                              modes[static_cast<int>(p.param.mode)],
                              "match" + CaseNames::Number(p.param.match)});
}

// On 1080 x 2340 the width ratio is 1080 / 720 = 1.5 and the height ratio 2340 / 1280 = 1.828125.
// Match 0 takes the first, 1 the second, and 0.5 their geometric mean, about 1.656. Expand takes
// the smaller ratio and Shrink the larger. On 1200 x 1920 the width ratio is the larger one, so
// the blend is tried in both directions.
INSTANTIATE_TEST_SUITE_P(
    PhoneScreens, CanvasScalerFactor,
    ::testing::Values(ScalerCase{720, 1280, Match::MatchWidthOrHeight, 0.0f, 1.0f},
                      ScalerCase{720, 1280, Match::MatchWidthOrHeight, 0.5f, 1.0f},
                      ScalerCase{720, 1280, Match::MatchWidthOrHeight, 1.0f, 1.0f},
                      ScalerCase{1080, 2340, Match::MatchWidthOrHeight, 0.0f, 1.5f},
                      ScalerCase{1080, 2340, Match::MatchWidthOrHeight, 0.5f, std::sqrt(1.5f * 1.828125f)},
                      ScalerCase{1080, 2340, Match::MatchWidthOrHeight, 1.0f, 1.828125f},
                      ScalerCase{1200, 1920, Match::MatchWidthOrHeight, 0.0f, 1200.0f / 720.0f},
                      ScalerCase{1200, 1920, Match::MatchWidthOrHeight, 0.5f, std::sqrt(2.5f)},
                      ScalerCase{1200, 1920, Match::MatchWidthOrHeight, 1.0f, 1.5f},
                      ScalerCase{1080, 2340, Match::Expand, 0.0f, 1.5f},
                      ScalerCase{1080, 2340, Match::Shrink, 0.0f, 1.828125f}),
    CanvasScalerFactorName);

// Anchors and pivot are fractions of the parent and of the child. The expected rectangle is left,
// bottom, width, height measured from the parent's centre, so the 400 x 200 parent spans -200 to
// 200 and -100 to 100.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expectedInParent;  // the child's rectangle in its parent's space
};

class RectUnderParent : public ::testing::TestWithParam<RectCase> {};

// Parent: 400 x 200 with its pivot at the centre, placed at (100, 50) and scaled by 2.
TEST_P(RectUnderParent, PlacesTheRectangleFromAnchorsAndPivot) {
    const RectCase& c = GetParam();
    Engine engine;
    RectTransform& parent = RectTransform::CreateObject("parent");
    parent.SetSizeDelta({400, 200});
    parent.transform().SetLocalPosition({100, 50, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    RectTransform& child = RectTransform::CreateObject("child", &parent.transform());
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);

    Rect r = child.rect();
    Vector3 at = child.transform().localPosition();
    // rect() is relative to the child's own pivot and localPosition places that pivot in the
    // parent, so their sum is the edge. For Centred: 10 + (-50) = -40 and 20 + (-25) = -5.
    EXPECT_NEAR(at.x + r.xMin(), c.expectedInParent.xMin(), 1e-4f);
    EXPECT_NEAR(at.y + r.yMin(), c.expectedInParent.yMin(), 1e-4f);
    EXPECT_NEAR(r.width, c.expectedInParent.width, 1e-4f);
    EXPECT_NEAR(r.height, c.expectedInParent.height, 1e-4f);
    EXPECT_TRUE(child.anchoredPosition() == c.anchoredPosition);

    auto corners = child.GetWorldCorners();
    // World corners add the parent's scale and position on top. Centred has its left edge at 100 +
    // 2 * -40 = 20 and its bottom at 50 + 2 * -5 = 40.
    EXPECT_NEAR(corners[0].x, 100 + 2 * c.expectedInParent.xMin(), 1e-3f);
    EXPECT_NEAR(corners[0].y, 50 + 2 * c.expectedInParent.yMin(), 1e-3f);
    EXPECT_NEAR(corners[2].x, 100 + 2 * c.expectedInParent.xMax(), 1e-3f);
    EXPECT_NEAR(corners[2].y, 50 + 2 * c.expectedInParent.yMax(), 1e-3f);
}

// Size is the anchor span plus sizeDelta, and the pivot starts from the matching point between the
// anchors. StretchedOffCentrePivot: width 400 - 100 = 300, pivot at -200 + 0.25 * 400 = -100, left
// edge at -100 - 0.25 * 300 = -175. TopRight: the corner (200, 100) moves by -10 each way to (190,
// 90), and 60 x 40 below and left of it starts at (130, 50).
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectUnderParent,
    ::testing::Values(
        RectCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-40, -5, 100, 50}},
        RectCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}},
        RectCase{"BottomLeft", {0, 0}, {0, 0}, {0, 0}, {50, 30}, {5, 5}, {-195, -95, 50, 30}},
        RectCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {60, 40}, {-10, -10}, {130, 50, 60, 40}},
        RectCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, 0}, {-200, 60, 400, 40}},
        RectCase{"StretchedOffCentrePivot",
                 {0, 0},
                 {1, 0},
                 {0.25f, 0},
                 {-100, 20},
                 {0, 10},
                 {-175, -90, 300, 20}}),
    [](const ::testing::TestParamInfo<RectCase>& p) { return std::string(p.param.name); });

TEST(RectTransformLayout, ResizingTheParentKeepsAnchoredPositionsAndStretchesChildren) {
    Engine engine;
    RectTransform& parent = RectTransform::CreateObject("parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& corner = RectTransform::CreateObject("corner", &parent.transform());
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({60, 40});
    corner.SetAnchoredPosition({-10, -10});
    RectTransform& fill = RectTransform::CreateObject("fill", &parent.transform());
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({-20, -20});
    RectTransform& inner = RectTransform::CreateObject("inner", &fill.transform());
    inner.SetAnchors({0, 1}, {0, 1});
    inner.SetPivot({0, 1});
    inner.SetSizeDelta({10, 10});
    inner.SetAnchoredPosition({0, 0});

    // The only change, made after all children are placed. No engine step follows, so the checks
    // need the new layout to reach child and grandchild by the time they are read.
    parent.SetSizeDelta({600, 300});

    EXPECT_TRUE(corner.anchoredPosition() == Vector2(-10, -10));
    // The parent's top right corner is now (300, 150), and the kept offset of -10 each way gives
    // (290, 140).
    EXPECT_NEAR(corner.GetWorldCorners()[2].x, 290.0f, 1e-4f);
    EXPECT_NEAR(corner.GetWorldCorners()[2].y, 140.0f, 1e-4f);
    // Stretched anchors follow the parent: 600 - 20 = 580 wide and 300 - 20 = 280 high.
    EXPECT_NEAR(fill.rect().width, 580.0f, 1e-4f);
    EXPECT_NEAR(fill.rect().height, 280.0f, 1e-4f);
    // The grandchild follows the top-left corner of the grown fill.
    EXPECT_NEAR(inner.GetWorldCorners()[1].x, -290.0f, 1e-4f);
    EXPECT_NEAR(inner.GetWorldCorners()[1].y, 140.0f, 1e-4f);
}

TEST(RectTransformLayout, OffsetsSetTheEdgesOfAStretchedRectangle) {
    Engine engine;
    RectTransform& parent = RectTransform::CreateObject("parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& child = RectTransform::CreateObject("child", &parent.transform());
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({0, 0});
    // Each offset is measured from its own anchor corner: left -200 + 10 = -190, bottom -100 + 20
    // = -80, right 200 - 30 = 170, top 100 - 40 = 60. Setting the maximum second must leave the
    // minimum where it was.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_TRUE(child.offsetMin() == Vector2(10, 20));
    EXPECT_TRUE(child.offsetMax() == Vector2(-30, -40));
    auto corners = child.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -190.0f, 1e-4f);
    EXPECT_NEAR(corners[0].y, -80.0f, 1e-4f);
    EXPECT_NEAR(corners[2].x, 170.0f, 1e-4f);
    EXPECT_NEAR(corners[2].y, 60.0f, 1e-4f);
}

TEST(RectTransformLayout, MovingTheTransformMovesTheAnchoredPosition) {
    Engine engine;
    RectTransform& parent = RectTransform::CreateObject("parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& child = RectTransform::CreateObject("child", &parent.transform());
    child.SetAnchors({0, 0}, {0, 0});
    child.transform().SetLocalPosition({-150, -80, 0});
    // Both anchors sit at the parent's bottom left, (-200, -100), so a local position of (-150,
    // -80) is (50, 20) away from it.
    EXPECT_TRUE(child.anchoredPosition() == Vector2(50, 20));
    child.SetSize({70, 30});
    EXPECT_NEAR(child.width(), 70.0f, 1e-5f);
    EXPECT_NEAR(child.height(), 30.0f, 1e-5f);
}

TEST(CanvasFit, AScreenResizeKeepsTopAnchoredElementsAtTheTop) {
    UiWorld world;
    Canvas& canvas = world.MakeCanvas("Canvas");
    RectTransform& bar = RectTransform::CreateObject("bar", &canvas.transform());
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 100});
    bar.SetAnchoredPosition({0, 0});

    Screen::SetSize(1080, 1920);
    // The new size reaches the layout through an ordinary frame here, without a direct
    // UpdateCanvases call. The canvas has no scaler, so units are pixels: the bar's top is at 1920
    // and its bottom 100 lower.
    world.Step();
    auto corners = bar.GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 1920.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 1820.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1080.0f, 1e-3f);
}

TEST(CanvasFit, ACameraCanvasFillsTheViewAtItsPlaneDistance) {
    UiWorld world;
    GameObject& camObject = GameObject::Create("camera");
    Camera& cam = camObject.AddComponent<Camera>();
    // Placed off the origin, so the canvas only fills the view if it is positioned from the
    // camera.
    camObject.transform().SetPosition({0, 5, -10});
    Canvas& canvas = world.MakeCanvas("Canvas");
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &cam;
    canvas.planeDistance = 20;
    Canvas::UpdateCanvases();
    auto corners = canvas.gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    // Projecting the corners back through the same camera must give the screen's own corners, and
    // z is the depth in front of the camera, here the plane distance.
    Vector3 bottomLeft = cam.WorldToScreenPoint(corners[0]);
    Vector3 topRight = cam.WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-2f);
    EXPECT_NEAR(topRight.x, 720.0f, 1e-2f);
    EXPECT_NEAR(topRight.y, 1280.0f, 1e-2f);
    EXPECT_NEAR(bottomLeft.z, 20.0f, 1e-3f);
}

}  // namespace

namespace {

// Which canvas a nested one answers to follows new parents, canvases added and removed above it and their
// being switched off, each seen at once.
TEST(CanvasNesting, TheRootFollowsEveryChangeAbove) {
    UiWorld world;
    Canvas& outer = world.MakeCanvas("Outer");
    GameObject& middle = RectTransform::CreateObject("Middle", &outer.transform()).gameObject();
    Canvas& inner =
        RectTransform::CreateObject("Inner", &middle.transform()).gameObject().AddComponent<Canvas>();
    EXPECT_FALSE(inner.isRootCanvas());
    // Middle has no canvas yet, so the search has to go past a plain object to find outer.
    EXPECT_EQ(inner.rootCanvas(), &outer);

    Canvas& between = middle.AddComponent<Canvas>();
    // The root is the topmost canvas, not the nearest: between is closer, yet outer still wins.
    EXPECT_EQ(inner.rootCanvas(), &outer);
    // A disabled canvas does not count, which leaves between on top. Outer is enabled again so
    // that the next change of root can come only from the detaching.
    outer.SetEnabled(false);
    EXPECT_EQ(inner.rootCanvas(), &between);
    outer.SetEnabled(true);

    middle.transform().SetParent(nullptr);
    EXPECT_EQ(inner.rootCanvas(), &between);
    GameObject::Destroy(between);
    // Gives the destruction a frame to take effect; after it, inner has no canvas above and is its
    // own root.
    world.Step();
    EXPECT_TRUE(inner.isRootCanvas());
    EXPECT_EQ(inner.rootCanvas(), &inner);

    middle.transform().SetParent(&outer.transform());
    EXPECT_EQ(inner.rootCanvas(), &outer);
}

}  // namespace
