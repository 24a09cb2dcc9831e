/*
 * Sends pointer input through the UI to colliders in the scene and checks which objects receive
 * mouse messages. A press is aimed by projecting a world position through the main camera, and
 * each box carries a recorder that writes its messages to one journal shared by the tests. The
 * collider under the press owns the gesture until release, and UI that catches the tap keeps it
 * from the scene. A final test drives a CanvasGroup's alpha from an animation clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/ui_test_support.h"

using namespace engine;
using uitest::UiWorld;

namespace {

// Shared by all recorders and kept between tests, so the fixture empties it before each one.
std::vector<std::string> journal;

struct MouseRecorder : Behaviour {
    void OnMouseDown() override { journal.push_back(gameObject().name() + ".down"); }
    void OnMouseDrag() override { journal.push_back(gameObject().name() + ".drag"); }
    void OnMouseUp() override { journal.push_back(gameObject().name() + ".up"); }
    void OnMouseUpAsButton() override { journal.push_back(gameObject().name() + ".upAsButton"); }
};

// A main camera at the origin looking along +z; boxes ahead of it are under the screen point where they
// stand.
class ColliderRouting : public ::testing::Test {
protected:
    // Runs after the members are built, so the engine inside the world already exists when the
    // camera object is created.
    void SetUp() override {
        journal.clear();
        GameObject& camObject = GameObject::Create("Main Camera");
        camObject.SetTag("MainCamera");
        cam = &camObject.AddComponent<Camera>();
    }

    // Collider and recorder sit on the same object, so the journal shows which box was hit by its
    // name.
    GameObject& Box(const std::string& name, Vector3 at) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>();
        go.AddComponent<MouseRecorder>();
        return go;
    }
    // Drops the depth, so a point straight behind another gives the same pixel.
    Vector2 PixelOf(Vector3 point) const {
        Vector3 s = cam->WorldToScreenPoint(point);
        return {s.x, s.y};
    }

    UiWorld world;
    Camera* cam = nullptr;
};

TEST_F(ColliderRouting, PressDragAndReleaseOverTheSameCollider) {
    Box("near", {0, 0, 5});
    Box("far", {0, 0, 9});  // behind the near one
    const Vector2 at = PixelOf({0, 0, 5});
    world.Down(at);
    // Holding still for a step already counts as a drag. The move adds the second one, and the
    // release adds none.
    world.Step();
    world.Move(at + Vector2{3, 0});
    world.Up(at + Vector2{3, 0});
    // The far box lies under the same pixel but never appears, since the nearest collider takes
    // the press. The release over the pressed box reports upAsButton before up.
    EXPECT_EQ(journal, (std::vector<std::string>{"near.down", "near.drag", "near.drag", "near.upAsButton",
                                                 "near.up"}));
}

TEST_F(ColliderRouting, ReleaseOverAnotherColliderIsOnlyARelease) {
    Box("a", {-2, 0, 8});
    Box("b", {2, 0, 8});
    world.Down(PixelOf({-2, 0, 8}));
    // The drag and the release go to the pressed box even though the pointer is now over b, which
    // hears nothing. Without a release over a, there is no upAsButton.
    world.Move(PixelOf({2, 0, 8}));
    world.Up(PixelOf({2, 0, 8}));
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.drag", "a.up"}));

    journal.clear();
    world.Down(PixelOf({-2, 0, 8}));
    world.Up(PixelOf({0, 5, 8}));  // over nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"a.down", "a.up"}));
}

TEST_F(ColliderRouting, DisabledCollidersAndBehavioursAndIgnoredLayersAreNotPressed) {
    GameObject& box = Box("box", {0, 0, 6});
    const Vector2 at = PixelOf({0, 0, 6});
    // Each tap has exactly one obstacle, and the previous one is undone before the next is set.
    // The last tap, with all three removed, shows that the box could have been pressed all along.
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    world.Tap(at);
    box.GetComponent<BoxCollider>()->SetEnabled(true);
    box.GetComponent<MouseRecorder>()->SetEnabled(false);
    world.Tap(at);
    box.GetComponent<MouseRecorder>()->SetEnabled(true);
    box.SetLayer(2);  // Ignore Raycast
    world.Tap(at);
    EXPECT_TRUE(journal.empty());
    box.SetLayer(0);
    world.Tap(at);
    EXPECT_EQ(journal, (std::vector<std::string>{"box.down", "box.upAsButton", "box.up"}));
}

TEST_F(ColliderRouting, UiThatCatchesTapsKeepsThemFromColliders) {
    Box("box", {0, 0, 6});
    const Vector2 at = PixelOf({0, 0, 6});
    Canvas& canvas = world.MakeCanvas("Canvas");
    // The panel is centred on the box's pixel, so the same tap could reach either of them.
    GameObject& panel = world.MakeElement("panel", canvas.transform(), at, {100, 100});
    world.Tap(at);
    EXPECT_TRUE(journal.empty());

    // A faded-out panel no longer catches; the tap reaches the box.
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.SetAlpha(0.0f);
    world.Tap(at);
    EXPECT_EQ(journal, (std::vector<std::string>{"box.down", "box.upAsButton", "box.up"}));
}

TEST_F(ColliderRouting, WithoutAMainCameraNothingIsPressed) {
    Box("box", {0, 0, 6});
    const Vector2 at = PixelOf({0, 0, 6});
    // The pixel is worked out beforehand, and the camera itself stays in place; losing the tag
    // alone is enough to stop the routing.
    cam->gameObject().SetTag("Untagged");
    world.Tap(at);
    EXPECT_TRUE(journal.empty());
}

// Builds its own world because it needs neither the camera nor the boxes of the fixture.
TEST(CanvasGroupAnimation, ClipsDriveTheGroupAlpha) {
    UiWorld world;
    Canvas& canvas = world.MakeCanvas("Canvas");
    GameObject& popup = RectTransform::CreateObject("popup", &canvas.transform()).gameObject();
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // The curve rises from 0 to 1 over one second, so a quarter of a second in, the alpha must be
    // 0.25.
    clip->RegisteredCurve("", "CanvasGroup.alpha", {{0, 0}, {1, 1}});
    auto controller = std::make_shared<AnimatorController>();
    // The layer's one state plays without being asked for, so no trigger or transition is needed.
    controller->AddState(controller->AddLayer("Base"), "FadeIn", clip);
    popup.AddComponent<Animator>().SetController(controller);
    world.engine.Step(0.25f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
}

}  // namespace
