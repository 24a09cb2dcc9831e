// An interface rectangle standing in the world is left out only where none of it can show: beside the
// view, behind the camera or beyond its far plane. A sign framed by a camera at the origin looking along +z
// (60 degrees of view, 0.3 to 100 units deep), placed and turned about, as a world-space canvas is.
#include <gtest/gtest.h>

#include <string>

#include "gl/DrawMath.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"

namespace {

using namespace engine;

struct SignCase {
    const char* name;
    Vector3 position;  // of the sign's centre
    Vector3 euler;     // its turn
    bool outside;
};

class SignInView : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignInView, IsLeftOutOnlyWhereNoneOfItShows) {
    const SignCase& c = GetParam();
    Engine engine;
    Screen::SetSize(720, 1280);
    GameObject& eye = GameObject::Create("eye");
    Camera& camera = eye.AddComponent<Camera>();
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100.0f;
    const Matrix4x4 toClip =
        camera.projectionMatrix() * camera.worldToCameraMatrix() *
        Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z), Vector3::one());
    // Two units wide, one high, round its centre.
    EXPECT_EQ(gl::RectOutsideView(toClip, Rect(-1.0f, -0.5f, 2.0f, 1.0f), 0.0f), c.outside);
}

std::string SignName(const ::testing::TestParamInfo<SignCase>& p) {
    return p.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Placed, SignInView,
    ::testing::Values(SignCase{"AheadInView", {0, 0, 10}, {0, 0, 0}, false},
                      SignCase{"BesideTheLeftEdge", {-20, 0, 10}, {0, 0, 0}, true},
                      SignCase{"AboveTheTop", {0, 20, 10}, {0, 0, 0}, true},
                      SignCase{"BehindTheCamera", {0, 0, -10}, {0, 0, 0}, true},
                      SignCase{"BehindTheCameraTurnedSideways", {0, 0, -5}, {0, 90, 0}, true},
                      SignCase{"BeyondTheFarPlane", {0, 0, 150}, {0, 0, 0}, true},
                      SignCase{"ReachingFromBehindIntoView", {0, 0, 0.5f}, {0, 90, 0}, false},
                      SignCase{"AcrossTheFarPlane", {0, 0, 100}, {0, 90, 0}, false},
                      SignCase{"FlatJustOverTheCamera", {0, 0.1f, 0}, {90, 0, 0}, false},
                      SignCase{"FlatHighOverTheCamera", {0, 0.6f, 0}, {90, 0, 0}, true}),
    SignName);

}  // namespace
