/*
 * Checks which virtual camera drives the real one and where it places it. Each test sets up
 * cameras and targets, runs the host and reads the result from the brain, since a moved target or
 * a disabled camera shows up after the next frame. All but the blending test set defaultBlend to
 * 0, so that one frame completes a switch.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraBrain.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/runtime/HeadlessHost.h"
#include "tests/platform/math_print.h"

using namespace engine;

namespace {

// Members are initialized in declaration order: the host needs the engine, and the objects are
// created after both. A frame is 0.25 s, so four frames make one second.
struct Rig : ::testing::Test {
    Engine engine;
    HeadlessHost host{engine, 0.25f};
    CameraBrain& brain = GameObject::Create("Main Camera").AddComponent<CameraBrain>();
    Transform& target = GameObject::Create("runner").transform();

    VirtualCamera& Make(const char* name, int priority, float fov, float distance) {
        auto& go = GameObject::Create(name);
        auto& cam = go.AddComponent<VirtualCamera>();
        cam.priority = priority;
        cam.lens.fieldOfView = fov;
        cam.follow = Ref<Transform>(target);
        go.AddComponent<FramingTransposer>().cameraDistance = distance;
        return cam;
    }
};

}  // namespace

using CameraRig = Rig;

TEST_F(CameraRig, HighestPriorityDrivesTheCameraAtItsFramingDistance) {
    brain.defaultBlend = 0.0f;
    target.SetPosition({2, 0, 10});
    Make("low", 10, 40.0f, 3.0f);
    VirtualCamera& high = Make("high", 20, 70.26f, 5.0f);
    host.RunFrames(1);
    EXPECT_EQ(brain.activeVirtualCamera(), &high);
    EXPECT_FLOAT_EQ(brain.fieldOfView(), 70.26f);
    ExpectNear(brain.transform().position(), {2, 0, 5});

    high.framing()->cameraDistance *= 1.25f;
    target.SetPosition({2, 0, 20});
    host.RunFrames(1);
    // The camera sits its framing distance behind the target along z: first 10 - 5 = 5, then 5 *
    // 1.25 = 6.25 and 20 - 6.25 = 13.75.
    ExpectNear(brain.transform().position(), {2, 0, 13.75f});
}

TEST_F(CameraRig, EqualPriorityGoesToTheLastEnabledAndDisablingFallsBack) {
    brain.defaultBlend = 0.0f;
    VirtualCamera& first = Make("first", 10, 40.0f, 3.0f);
    VirtualCamera& second = Make("second", 10, 50.0f, 3.0f);
    host.RunFrames(1);
    EXPECT_EQ(brain.activeVirtualCamera(), &second);
    second.gameObject().SetActive(false);
    host.RunFrames(1);
    EXPECT_EQ(brain.activeVirtualCamera(), &first);
    EXPECT_FLOAT_EQ(brain.fieldOfView(), 40.0f);
}

TEST_F(CameraRig, SwitchBlendsOverTheDefaultBlendTime) {
    brain.defaultBlend = 2.0f;
    Make("race", 10, 40.0f, 4.0f);
    host.RunFrames(1);
    ExpectNear(brain.transform().position(), {0, 0, -4});
    VirtualCamera& finish = Make("finish", 30, 60.0f, 12.0f);
    host.RunFrames(5);  // switch frame, then 1 s of blending: half way on the eased curve
    EXPECT_EQ(brain.activeVirtualCamera(), &finish);
    EXPECT_TRUE(brain.isBlending());
    // Half way from 40 to 60 degrees is 50, and from z -4 to -12 it is -8.
    EXPECT_NEAR(brain.fieldOfView(), 50.0f, 1e-3f);
    ExpectNear(brain.transform().position(), {0, 0, -8});
    // Four more frames add the second half of the 2 s blend.
    host.RunFrames(4);
    EXPECT_FALSE(brain.isBlending());
    ExpectNear(brain.transform().position(), {0, 0, -12});
}

TEST_F(CameraRig, LookAtTurnsTheCameraTowardsItsTarget) {
    brain.defaultBlend = 0.0f;
    // This camera has no follow target or transposer, so it stays at (0, 5, 0) and just its
    // direction changes: first along +z, then along +x.
    auto& cam = GameObject::Create("vcam").AddComponent<VirtualCamera>();
    cam.transform().SetPosition({0, 5, 0});
    Transform& aim = GameObject::Create("aim").transform();
    aim.SetPosition({0, 5, 10});
    cam.lookAt = Ref<Transform>(aim);
    host.RunFrames(1);
    ExpectNear(brain.transform().forward(), Vector3::forward());
    aim.SetPosition({10, 5, 0});
    host.RunFrames(1);
    ExpectNear(brain.transform().forward(), Vector3::right());
}

TEST_F(CameraRig, LiveLensReachesTheRealCamera) {
    brain.defaultBlend = 0.0f;
    Camera& camera = brain.gameObject().AddComponent<Camera>();
    VirtualCamera& live = Make("live", 10, 52.5f, 4.0f);
    live.lens.nearClipPlane = 0.5f;
    live.lens.farClipPlane = 400.0f;
    host.RunFrames(1);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 52.5f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 400.0f);
}
