/*
 * Sends presses, moves and releases through whole engine frames and checks which object is
 * notified and in what order. Handler components on the elements append strings to one shared
 * journal, which the fixture empties before each test and some tests empty again between gestures.
 * Each gesture step queues a change and runs a frame, so the handlers have written their entries
 * before a check reads them. Comparing the whole journal also proves that no other recording
 * object was told, while comparing its first entry tells just who took the press. The button test
 * counts clicks instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui_test_support.h"

using namespace engine;
using uitest::UiWorld;

namespace {

// Shared by all recorders, so entries from different objects keep their true order. It outlives a
// single test and has to be cleared between them.
std::vector<std::string> journal;

// Writes "<object>.down", ".up", ".click" for each notification it gets.
struct Recorder : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { journal.push_back(gameObject().name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back(gameObject().name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(gameObject().name() + ".click"); }
};

// Kept apart from Recorder so that an object can take drags without also taking presses. The drag
// test relies on this to have the press and the drag go to different objects.
struct DragRecorder : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { journal.push_back(gameObject().name() + ".beginDrag"); }
    void OnDrag(PointerEventData&) override { journal.push_back(gameObject().name() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { journal.push_back(gameObject().name() + ".endDrag"); }
};

class UiRouting : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // Adds a Recorder to an element that already has an image: the image makes it hittable, the
    // Recorder makes the hit visible in the journal. The default place is the middle of the 720 x
    // 1280 screen, covering 260..460 by 540..740.
    GameObject& Element(const std::string& name, Transform& parent, Vector2 centre = {360, 640},
                        Vector2 size = {200, 200}) {
        GameObject& go = world.MakeElement(name, parent, centre, size);
        go.AddComponent<Recorder>();
        return go;
    }

    UiWorld world;
};

// Both elements cover the same pixels, so sibling order alone decides. Moving "a" to the end must
// swap the result without anything being rebuilt.
TEST_F(UiRouting, TheLaterSiblingIsOnTop) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    GameObject& a = Element("a", canvas.transform());
    Element("b", canvas.transform());
    world.Tap({360, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"b.down", "b.up", "b.click"}));

    journal.clear();
    a.transform().SetAsLastSibling();
    world.Tap({360, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
}

TEST_F(UiRouting, TheCanvasWithTheHigherSortingOrderIsOnTopWhateverItsCreationOrder) {
    // The canvas meant to win is made first, so that a rule based on creation order would pick the
    // wrong one.
    Canvas& front = world.MakeCanvas("front", 5);
    Canvas& back = world.MakeCanvas("back", 0);
    Element("f", front.transform());
    Element("k", back.transform());
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "f.down");

    journal.clear();
    // A plain field change with no update call; the next tap has to use the new order.
    back.sortingOrder = 10;
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "k.down");
}

TEST_F(UiRouting, AnOverlayCanvasIsAboveACameraCanvas) {
    GameObject& camObject = GameObject::Create("camera");
    Camera& cam = camObject.AddComponent<Camera>();
    // Its order of 100 against the overlay's 0 shows that the render mode is compared before the
    // sorting order.
    Canvas& cameraCanvas = world.MakeCanvas("cameraCanvas", 100);
    cameraCanvas.renderMode = RenderMode::ScreenSpaceCamera;
    cameraCanvas.worldCamera = &cam;
    cameraCanvas.planeDistance = 10;
    Canvas& overlay = world.MakeCanvas("overlay", 0);
    Element("c", cameraCanvas.transform());
    Element("o", overlay.transform());
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "o.down");
}

// A board in the 3D scene (a world-space canvas, seen through the main camera) is drawn with the scene,
// under every overlay, whenever it was made: an overlay panel over it takes the taps where it is drawn.
TEST_F(UiRouting, AWorldSpaceCanvasIsBelowEveryOverlayAndTheOverlayTakesTheTap) {
    GameObject& camObject = GameObject::Create("camera");
    // The board is given no camera of its own, so the scene's camera has to be found through this
    // tag.
    camObject.SetTag("MainCamera");
    camObject.AddComponent<Camera>();
    Canvas& overlay = world.MakeCanvas("overlay", 0);
    Element("toggle", overlay.transform(), {360, 640}, {300, 80});
    // Made after the overlay and with an equal sorting order, so neither of those can explain why
    // the overlay wins.
    Canvas& board = world.MakeCanvas("board", 0);
    board.renderMode = RenderMode::WorldSpace;
    board.transform().SetPosition({0, 0, 10});
    RectTransform::Of(board.gameObject()).SetSizeDelta({1, 1});
    Element("bar", board.transform(), {0, 0}, {50, 50});  // 50 m across at 10 m: covers the screen
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "toggle.down");

    std::vector<Canvas*> drawOrder;
    Canvas::CollectSorted(drawOrder);
    // The list runs from back to front, so the board comes first. Checking it beside the tap ties
    // the drawing order to the hit order.
    EXPECT_EQ(drawOrder, (std::vector<Canvas*>{&board, &overlay}));

    journal.clear();
    // The toggle covers 210..510 by 600..680, so this point misses it and reaches the board.
    world.Tap({60, 1200});  // beside the panel the board is on top
    EXPECT_EQ(journal.front(), "bar.down");
}

struct BlockerCase {
    // Used as the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Changes the finished top element, or its parent, so that it should stop catching taps. As a
    // plain function pointer it accepts lambdas without captures.
    void (*disable)(GameObject& top);
};

// Adds just the parameter interface to the existing fixture. TestWithParam would bring in a second
// Test base class and make the fixture ambiguous.
class UiTopElementNotCatching : public UiRouting, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(UiTopElementNotCatching, LetsTheTapThroughToTheElementBelow) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    Element("below", canvas.transform());
    // This layer gives the "Parent" cases something to switch off that does not also hold "below";
    // doing it to the canvas would silence both elements. It has no graphic, so it cannot catch
    // the tap itself.
    GameObject& group = RectTransform::CreateObject("group", &canvas.transform()).gameObject();
    group.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    // Stretched to the whole canvas, so "top" keeps the same screen place as if it hung directly
    // under the canvas and still covers "below".
    group.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    GameObject& top = Element("top", group.transform());
    // Runs once "top" has its image and its parent, since the cases look both up.
    GetParam().disable(top);
    world.Tap({360, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"below.down", "below.up", "below.click"}));
}

// The cases cover separate reasons for a miss: a canvas group, the object's active state, the
// image itself and a nested canvas. Groups and the active state are tried on the element and on
// its parent, because both must pass down the hierarchy.
INSTANTIATE_TEST_SUITE_P(
    Blockers, UiTopElementNotCatching,
    ::testing::Values(
        BlockerCase{"GroupAlphaZero",
                    [](GameObject& top) { top.AddComponent<CanvasGroup>().SetAlpha(0.0f); }},
        BlockerCase{"ParentGroupAlphaZero",
                    [](GameObject& top) {
                        top.transform().parent()->gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
                    }},
        BlockerCase{"GroupNotBlockingRaycasts",
                    [](GameObject& top) { top.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
        BlockerCase{"ParentGroupNotBlockingRaycasts",
                    [](GameObject& top) {
                        top.transform().parent()->gameObject().AddComponent<CanvasGroup>().blocksRaycasts =
                            false;
                    }},
        BlockerCase{"ObjectInactive", [](GameObject& top) { top.SetActive(false); }},
        BlockerCase{"ParentInactive",
                    [](GameObject& top) { top.transform().parent()->gameObject().SetActive(false); }},
        BlockerCase{"ImageDisabled", [](GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); }},
        BlockerCase{"NotARaycastTarget",
                    [](GameObject& top) { top.GetComponent<Image>()->raycastTarget = false; }},
        BlockerCase{"NestedCanvasDisabled",
                    [](GameObject& top) { top.AddComponent<Canvas>().SetEnabled(false); }}),
    [](const ::testing::TestParamInfo<BlockerCase>& p) { return std::string(p.param.name); });

TEST_F(UiRouting, ATransparentImageStillCatchesTaps) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    Element("below", canvas.transform());
    GameObject& top = Element("top", canvas.transform());
    // An image's own colour does not affect hits, even at alpha 0. That differs from a CanvasGroup
    // with alpha 0, which does let taps through.
    top.GetComponent<Image>()->color = Color::clear();
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "top.down");
}

TEST_F(UiRouting, AGroupIgnoringItsParentsCatchesUnderATransparentParent) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    Element("below", canvas.transform());
    GameObject& top = Element("top", canvas.transform());
    // This group hides everything below the canvas from taps. "top" gets out by ignoring the
    // groups above its own.
    canvas.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.0f);
    top.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    world.Tap({360, 640});
    EXPECT_EQ(journal.front(), "top.down");
}

// The release is reported to the pressed element wherever it happens, but a click also needs the
// pointer to be back over that element. "a" covers x 150..250 and "b" 450..550. In the second
// gesture the long way out and back does no harm, as nothing here handles drags.
TEST_F(UiRouting, ClickOnlyWhenReleasedOverThePressedElement) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    Element("a", canvas.transform(), {200, 640}, {100, 100});
    Element("b", canvas.transform(), {500, 640}, {100, 100});
    world.Down({200, 640});
    world.Move({500, 640});
    world.Up({500, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up"}));

    journal.clear();
    world.Down({200, 640});
    world.Move({500, 640});
    world.Move({210, 650});
    world.Up({210, 650});
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
}

TEST_F(UiRouting, APressAndReleaseInOneFrameIsAClick) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    Element("a", canvas.transform());
    // Both changes go into one queued function and so into one frame, unlike Tap, which takes two.
    // The press must not be lost because the pointer is already up when the frame is handled.
    world.pointer.Queue([](InputState& s) {
        s.Press({360, 640});
        s.Release({360, 640});
    });
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up", "a.click"}));
}

TEST_F(UiRouting, NotificationsGoToTheNearestHandlerAbove) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    GameObject& button = Element("button", canvas.transform());
    // The label covers the whole button and has no handler, so a hit on it has to climb to its
    // parent. Moving its anchors to the centre below leaves it in the same place, since (100, 100)
    // is already the middle of the 200 x 200 button.
    GameObject& label = world.MakeElement<Text>("label", button.transform(), {100, 100}, {200, 200});
    label.GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    world.Tap({360, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(UiRouting, ButtonsClickOnlyWhileInteractable) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    GameObject& go = world.MakeElement("button", canvas.transform(), {360, 640}, {200, 100});
    Button& button = go.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    world.Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    world.Tap({360, 800});  // beside it
    EXPECT_EQ(clicks, 1);

    // Two switches can each block the click: the button's own flag and that of a group above it.
    // Each is turned off while the other is on, and both are on again for the last click, which
    // brings the count to 2.
    button.interactable = false;
    world.Tap({360, 640});
    EXPECT_EQ(clicks, 1);

    button.interactable = true;
    CanvasGroup& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    world.Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    group.interactable = true;

    world.Down({360, 640});
    EXPECT_TRUE(button.isPressed());
    world.Up({360, 640});
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiRouting, ADragTakenByAParentEndsThePressWithoutAClick) {
    Canvas& canvas = world.MakeCanvas("Canvas");
    // The list has no graphic and cannot be hit. It receives the drag because it is the nearest
    // object above "item" that handles one.
    GameObject& list = RectTransform::CreateObject("list", &canvas.transform()).gameObject();
    list.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    list.GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    list.AddComponent<DragRecorder>();
    Element("item", list.transform());

    world.Down({360, 640});
    world.Move({363, 640});  // under the threshold
    // Now 20 pixels from the press, after 3 in the move before, so the drag starts in this frame:
    // it begins on the list, the item gets its release, and the first drag entry follows.
    world.Move({380, 640});
    world.Move({400, 640});
    // The pointer is still over "item", which reaches to x = 460, so the missing click comes from
    // the drag and not from where the release happened.
    world.Up({400, 640});
    EXPECT_EQ(journal, (std::vector<std::string>{"item.down", "list.beginDrag", "item.up", "list.drag",
                                                 "list.drag", "list.endDrag"}));
}

TEST_F(UiRouting, ScaledCanvasesHitWhereTheElementIsDrawn) {
    Screen::SetSize(1080, 1920);
    Canvas& canvas = world.MakeCanvas("Canvas");
    canvas.manualScaleFactor = 1.5f;
    Canvas::UpdateCanvases();
    // Canvas units: the element spans 100..300 x 100..300, on screen 150..450.
    Element("a", canvas.transform(), {200, 200}, {200, 200});
    // 440 / 1.5 is about 293, inside the element, although 440 taken as canvas units would miss
    // it. 460 / 1.5 is about 307, just past its edge, so the next tap must reach nobody.
    world.Tap({440, 440});
    EXPECT_EQ(journal.front(), "a.down");
    journal.clear();
    world.Tap({460, 300});
    EXPECT_TRUE(journal.empty());
}

}  // namespace
