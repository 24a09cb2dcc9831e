// Blob shadows: one oval on the ground under each moving body, whatever its animated parts do.
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlobShadows.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererBackend.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

class BlobShadows : public ::testing::Test {
protected:
    Engine engine_;
    RenderPipeline pipeline_;
    std::vector<BlobShadow> shadows_;

    // A unit cube scaled to `size` with its centre at `at` (local to the parent).
    static GameObject& Cube(const char* name, Transform* parent, Vector3 at, Vector3 size = {1, 1, 1}) {
        GameObject& g = GameObject::Create(name, parent);
        g.transform().SetLocalPosition(at);
        g.transform().SetLocalScale(size);
        g.AddComponent<MeshFilter>().sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
        g.AddComponent<MeshRenderer>();
        return g;
    }

    void Gather(std::uint32_t mask = ~0u) {
        pipeline_.Collect();
        GatherBlobShadows(pipeline_.view().renderers, mask, shadows_);
    }
};

// A runner as the race builds it: a rigid body at the root, a body with its own controllers, parts with
// theirs (a head high up, a wing off to the side) and a crown over the head. The parts' own controllers
// gave each part its own oval floating at the part's height, cutting hard edges through the body.
TEST_F(BlobShadows, ARunnerWithAnimatedPartsCastsOneOvalOnTheGround) {
    GameObject& runner = GameObject::Create("runner");
    runner.transform().SetPosition({4, 0, 10});
    runner.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& body = Cube("body", &runner.transform(), {0, 0.5f, 0});
    body.AddComponent<Animator>();
    GameObject& head = Cube("head", &body.transform(), {0, 1.0f, 0.5f});
    head.AddComponent<Animator>();
    GameObject& wing = Cube("wing", &body.transform(), {1.0f, 0.5f, 0}, {1, 0.2f, 1});
    wing.AddComponent<Animator>();
    Cube("crown", &runner.transform(), {0, 2.5f, 0}, {0.4f, 0.2f, 0.4f});
    Gather();
    ASSERT_EQ(shadows_.size(), 1u);
    const BlobShadow& s = shadows_[0];
    EXPECT_EQ(s.body, &runner.transform());
    EXPECT_NEAR(s.centre().y, 0.0f + BlobShadow::kLift, 1e-4f) << "on the ground under the lowest part";
    // The footprint spans x 3.5 .. 5.5 (the wing reaches out to the right) and z 9.5 .. 11.0 (the head).
    EXPECT_NEAR(s.centre().x, 4.5f, 1e-4f);
    EXPECT_NEAR(s.centre().z, 10.25f, 1e-4f);
    EXPECT_NEAR(s.radiusX(), 1.0f * BlobShadow::kSpread, 1e-4f);
    EXPECT_NEAR(s.radiusZ(), 0.75f * BlobShadow::kSpread, 1e-4f);
}

TEST_F(BlobShadows, StillThingsCastNoneAndEachMovingBodyItsOwn) {
    Cube("road", nullptr, {0, -0.5f, 0}, {4, 1, 40});
    GameObject& crate = Cube("crate", nullptr, {-1, 0.5f, 5});
    crate.AddComponent<Rigidbody>();
    GameObject& pile = GameObject::Create("pile");  // not moving itself: its crates fly apart on their own
    GameObject& top = Cube("top crate", &pile.transform(), {1, 1.5f, 5});
    top.AddComponent<Rigidbody>();
    Gather();
    ASSERT_EQ(shadows_.size(), 2u);
    EXPECT_EQ(shadows_[0].body, &crate.transform());
    EXPECT_EQ(shadows_[1].body, &top.transform());
    EXPECT_NEAR(shadows_[1].centre().y, 1.0f + BlobShadow::kLift, 1e-4f);
}

TEST_F(BlobShadows, RenderersThatCastNoShadowOrAreNotInTheCameraAreLeftOut) {
    GameObject& runner = GameObject::Create("runner");
    runner.AddComponent<Animator>();
    Cube("feet", &runner.transform(), {0, 0.5f, 0});
    Cube("effect", &runner.transform(), {0, -3, 0}).GetComponent<MeshRenderer>()->shadowCastingMode =
        ShadowCastingMode::Off;
    GameObject& other = Cube("other layer", nullptr, {5, 0.5f, 0});
    other.AddComponent<Animator>();
    other.SetLayer(5);
    Gather(~(1u << 5));
    ASSERT_EQ(shadows_.size(), 1u);
    EXPECT_EQ(shadows_[0].body, &runner.transform());
    EXPECT_NEAR(shadows_[0].centre().y, BlobShadow::kLift, 1e-4f) << "the shadowless effect below is ignored";
}

}  // namespace
