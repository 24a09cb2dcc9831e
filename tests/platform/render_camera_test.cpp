/*
 * Checks the camera's conversions between world and screen, the choice of main camera, the field
 * of view formulas and the culling of boxes. MakeCamera places a tagged camera in a live engine,
 * and the tests set the screen size first because the aspect ratio follows from it. Screen points
 * are pixels counted from the bottom left, with the distance along the view as z. The round trip
 * and the frustum checks are table driven, and each row supplies its own test name.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "tests/platform/math_print.h"

using namespace engine;

namespace {

// Needs a live Engine. The default tag makes the camera a candidate for Camera::main(), so tests
// that want it passed over give another tag.
Camera& MakeCamera(const char* name, Vector3 position, Vector3 euler, const char* tag = "MainCamera") {
    GameObject& go = GameObject::Create(name);
    go.SetTag(tag);
    go.transform().SetPosition(position);
    go.transform().SetEulerAngles(euler);
    return go.AddComponent<Camera>();
}

TEST(CameraProjection, MapsTheViewFrustumOntoThePixelsOfTheScreen) {
    Engine engine;
    Screen::SetSize(720, 1280);
    Camera& cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    // A point on the view axis lands in the middle of the screen, 720 / 2 by 1280 / 2, and keeps
    // its depth of 10.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 10}), {360, 640, 10}, 1e-3f);
    // Half the height seen at depth 10 with the default 60 degree vertical view, about 5.77. Times
    // the aspect of 0.5625 this gives a half width of about 3.25, so the points below fall on the
    // top edge and the bottom left corner.
    const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(cam.WorldToScreenPoint({0, halfHeight, 10}), {360, 1280, 10}, 1e-2f);
    ExpectNear(cam.WorldToScreenPoint({-halfHeight * 720.0f / 1280.0f, -halfHeight, 10}), {0, 0, 10}, 1e-2f);
    EXPECT_FLOAT_EQ(cam.aspect(), 720.0f / 1280.0f);
    // A point behind the camera reads with a negative depth.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

struct CameraCase {
    // Used as the test's name by googletest, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    Vector3 position;
    Vector3 euler;
    bool orthographic;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenAndWorldPointsAndRaysAgree) {
    const CameraCase& c = GetParam();
    Engine engine;
    Screen::SetSize(1080, 2340);
    Camera& cam = MakeCamera("cam", c.position, c.euler);
    cam.orthographic = c.orthographic;
    cam.fieldOfView = 40;
    // A corner, the exact centre, a spot near the right edge and one off centre. The z of 0 is not
    // used by the round trip, which sets its own depth.
    const Vector3 pixels[] = {{0, 0, 0}, {540, 1170, 0}, {1079, 12, 0}, {333, 2000, 0}};
    for (Vector3 px : pixels) {
        for (float depth : {1.0f, 7.5f, 60.0f}) {
            // Going out to the world and back must return the same pixel and the same depth, for
            // both kinds of projection.
            Vector3 world = cam.ScreenToWorldPoint({px.x, px.y, depth});
            ExpectNear(cam.WorldToScreenPoint(world), {px.x, px.y, depth}, 2e-2f);
        }
        Ray ray = cam.ScreenPointToRay(px);
        // The ray starts on the near plane and runs through every depth of that pixel.
        EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin).z, cam.nearClipPlane, 1e-3f);
        Vector3 far = cam.ScreenToWorldPoint({px.x, px.y, 50.0f});
        Vector3 toFar = far - ray.origin;
        // The cross product vanishes for opposite directions as well as equal ones, so the dot
        // product below is needed to show that the ray points away from the camera.
        EXPECT_NEAR(Vector3::Cross(ray.direction, toFar.normalized()).magnitude(), 0.0f, 1e-4f);
        EXPECT_GT(Vector3::Dot(ray.direction, toFar), 0.0f);
    }
    // The size is set through a static call and not on the engine, so it is put back after each
    // case.
    Screen::SetSize(720, 1280);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraRoundTrip,
                         ::testing::Values(CameraCase{"AtOrigin", {0, 0, 0}, {0, 0, 0}, false},
                                           CameraCase{"LabView", {0, 6, -9}, {28, 0, 0}, false},
                                           CameraCase{"Turned", {3, 2, 1}, {10, 135, 5}, false},
                                           CameraCase{"Orthographic", {1, 2, -3}, {30, 45, 0}, true}),
                         [](const ::testing::TestParamInfo<CameraCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(CameraMain, IsTheDeepestEnabledCameraTaggedMain) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("ui", {}, {}, "Untagged");
    // The greatest depth of all, yet without the main tag it is never chosen.
    untagged.depth = 50;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("first", {}, {});
    Camera& second = MakeCamera("second", {}, {});
    EXPECT_EQ(Camera::main(), &first);  // equal depth: the earlier one
    second.depth = 1;
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // Enabled again first, so that the inactive object alone is the reason for passing it over.
    second.SetEnabled(true);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
}

TEST(CameraFieldOfView, ConvertsBetweenHorizontalAndVertical) {
    const float aspect = 720.0f / 1280.0f;
    float vertical = Camera::HorizontalToVerticalFieldOfView(60.0f, aspect);
    // The tangent of half the angle scales with the aspect. With 60 degrees across and 0.5625 it
    // is 0.577 / 0.5625 = 1.026, so the vertical angle is about 91.5 degrees.
    EXPECT_NEAR(vertical, 2.0f * std::atan(std::tan(30.0f * Mathf::Deg2Rad) / aspect) * Mathf::Rad2Deg,
                1e-4f);
    EXPECT_NEAR(Camera::VerticalToHorizontalFieldOfView(vertical, aspect), 60.0f, 1e-3f);
}

}  // namespace

// A camera at the origin looking down +z with a 60 degree vertical view, near 0.3, far as set below.
struct FrustumCase {
    const char* name;
    // Centre, then half sizes. The box at x 3.6 with 0.5 reaches in to 3.1, inside the 3.25 limit,
    // and so counts as seen.
    Bounds box;
    bool seen;
};

class CameraFrustum : public ::testing::TestWithParam<FrustumCase> {};

TEST_P(CameraFrustum, KeepsWhatReachesTheViewAndDropsWhatLiesWhollyOutside) {
    Engine engine;
    Screen::SetSize(720, 1280);
    Camera& cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    // Set before the matrices are read, because the frustum is built from them. The box 120 units
    // ahead is out only because the view now ends at 100.
    cam.farClipPlane = 100.0f;
    // The view matrix applies first and the projection second, so the frustum can be tested
    // against boxes in world space.
    const Frustum frustum(cam.projectionMatrix() * cam.worldToCameraMatrix());
    // Testing corners alone would not do: the wide wall and the box around the camera have their
    // corners outside the view, yet both must be kept.
    EXPECT_EQ(frustum.Intersects(GetParam().box), GetParam().seen);
}

// At 10 units ahead the view reaches about 5.77 up and 3.25 to each side.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CameraFrustum,
    ::testing::Values(FrustumCase{"ahead", {{0, 0, 10}, {0.5f, 0.5f, 0.5f}}, true},
                      FrustumCase{"behind", {{0, 0, -10}, {0.5f, 0.5f, 0.5f}}, false},
                      FrustumCase{"beside", {{6, 0, 10}, {0.5f, 0.5f, 0.5f}}, false},
                      FrustumCase{"reaching in from the side", {{3.6f, 0, 10}, {0.5f, 0.5f, 0.5f}}, true},
                      FrustumCase{"above", {{0, 7, 10}, {0.5f, 0.5f, 0.5f}}, false},
                      FrustumCase{"past the far plane", {{0, 0, 120}, {0.5f, 0.5f, 0.5f}}, false},
                      FrustumCase{"around the camera", {{0, 0, 0}, {20, 20, 20}}, true},
                      FrustumCase{"a wall wider than the view", {{0, 0, 10}, {50, 0.1f, 0.1f}}, true}),
    [](const ::testing::TestParamInfo<FrustumCase>& param) {
        // Test names may not contain spaces, so "past the far plane" becomes "past_the_far_plane".
        std::string name = param.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });
