/*
 * Checks how rigid bodies answer to explosions, gravity and direct velocity changes. Forces are
 * queued on a body and turn into velocity during engine.Step, so the tests apply them, step by one
 * fixed interval and then read the result. Expected speeds are force / mass * step time.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kFixed = 0.02f;

// Gravity is off by default here, so a body moves only by the forces a test gives it.
Rigidbody& Body(Vector3 at, bool kinematic = false) {
    GameObject& g = GameObject::Create("body");
    g.transform().SetPosition(at);
    auto& rb = g.AddComponent<Rigidbody>();
    rb.useGravity = false;
    rb.isKinematic = kinematic;
    return rb;
}

TEST(ExplosionForce, PushesAwayFromTheCentreWithLinearFalloffWithinTheRadius) {
    Engine engine;
    struct Case {
        Vector3 at;
        float expectedSpeed;  // force 10, radius 2, mass 1, one fixed step: 10 * (1 - d / 2) * 0.02
    };
    // At distance 0.5 the force is 10 * (1 - 0.25) = 7.5, which over one step gives a speed of
    // 0.15. The last body is outside the radius and gets nothing.
    const Case cases[] = {
        {{0.5f, 0, 0}, 10 * 0.75f * kFixed},
        {{0, 0, -1}, 10 * 0.5f * kFixed},
        {{0, 1.5f, 0}, 10 * 0.25f * kFixed},
        {{2.5f, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        Rigidbody& rb = Body(c.at);
        rb.AddExplosionForce(10, Vector3::zero(), 2);
        engine.Step(kFixed);
        EXPECT_NEAR(rb.velocity.magnitude(), c.expectedSpeed, 1e-5f);
        if (c.expectedSpeed > 0) {
            // The part of the velocity along the outward direction must be nearly the whole speed,
            // which rules out a sideways push.
            EXPECT_GT(Vector3::Dot(rb.velocity, c.at.normalized()), 0.999f * c.expectedSpeed);
            EXPECT_GT((rb.position() - Vector3::zero()).magnitude(), c.at.magnitude());  // moved outwards
        }
    }
}

TEST(ExplosionForce, UpwardModifierLiftsHeavierBodiesMoveLessKinematicBodiesStay) {
    Engine engine;
    Rigidbody& level = Body({1, 0, 0});
    // The modifier of 3 acts as if the blast came from 3 below the centre, so the push points
    // along (1, 3, 0). It changes the direction, not the strength.
    level.AddExplosionForce(10, Vector3::zero(), 0, 3);  // radius 0: no falloff
    Rigidbody& heavy = Body({1, 0, 0});
    heavy.mass = 4;
    heavy.AddExplosionForce(10, Vector3::zero(), 0);
    Rigidbody& fixed = Body({1, 0, 0}, true);
    fixed.AddExplosionForce(10, Vector3::zero(), 0);
    engine.Step(kFixed);
    Vector3 expectedDirection = Vector3{1, 3, 0}.normalized();
    EXPECT_NEAR(level.velocity.x, expectedDirection.x * 10 * kFixed, 1e-5f);
    EXPECT_NEAR(level.velocity.y, expectedDirection.y * 10 * kFixed, 1e-5f);
    EXPECT_NEAR(heavy.velocity.x, 10 * kFixed / 4, 1e-5f);
    EXPECT_EQ(fixed.velocity, Vector3::zero());
    EXPECT_EQ(fixed.position(), (Vector3{1, 0, 0}));
}

TEST(RigidbodyMotion, GravityAndVelocityMoveNonKinematicBodiesInFixedSteps) {
    Engine engine;
    Rigidbody& falling = Body({0, 10, 0});
    falling.useGravity = true;
    Rigidbody& held = Body({0, 10, 0}, true);
    held.useGravity = true;
    for (int i = 0; i < 50; ++i) engine.Step(kFixed);  // one second
    EXPECT_NEAR(falling.velocity.y, -9.81f, 1e-3f);
    // Adding up in steps differs from the exact 4.905 by about 0.1 over 50 steps, hence the wide
    // tolerance.
    EXPECT_NEAR(falling.position().y, 10 - 4.905f, 0.15f);
    EXPECT_EQ(held.position(), (Vector3{0, 10, 0}));
    // A body that stops being kinematic starts falling, and an impulse adds at once.
    held.isKinematic = false;
    // The result 5 - 0.1962 also shows that no fall speed was stored up while the body was
    // kinematic.
    held.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    engine.Step(kFixed);
    EXPECT_NEAR(held.velocity.y, 5 - 9.81f * kFixed, 1e-4f);
}

}  // namespace
