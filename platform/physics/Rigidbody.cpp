/*
 * Collects pushes as one pending velocity change and turns it into motion when PhysicsWorld calls
 * Integrate in the fixed step. A body registers itself on construction and unregisters on
 * destruction, unless the world went first.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() : world_(&PhysicsWorld::Get()) {
    world_->Register(*this);
}

// The pending velocity change is not copied, so forces queued on the source act on the source
// alone.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity(other.velocity),
      world_(&PhysicsWorld::Get()) {
    world_->Register(*this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(*this);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    // With no positive mass, Force and Impulse have no effect. A Force of 10 on mass 2 with a 0.02
    // step adds 0.1.
    float invMass = mass > 0.0f ? 1.0f / mass : 0.0f;
    float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            pendingVelocityChange_ += force * (invMass * dt);
            break;
        case ForceMode::Acceleration:
            pendingVelocityChange_ += force * dt;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force * invMass;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Vector3 body = position();
    float distance = Vector3::Distance(body, centre);
    if (radius > 0.0f && distance > radius) return;
    // At distance 2 with radius 8 the factor is 0.75.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 away = body - (centre - Vector3::up() * upwardsModifier);
    Vector3 direction = away.sqrMagnitude() > 0.0f ? away.normalized() : Vector3::up();
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::Integrate(float dt, Vector3 gravity) {
    if (isKinematic) {
        pendingVelocityChange_ = Vector3::zero();
        return;
    }
    velocity += pendingVelocityChange_;
    pendingVelocityChange_ = Vector3::zero();
    if (useGravity) velocity += gravity * dt;
    // Without the clamp, drag 60 at a 0.02 step would give -0.2 and reverse the motion.
    if (drag > 0.0f) velocity *= Mathf::Clamp01(1.0f - drag * dt);
    if (velocity.sqrMagnitude() > 0.0f) transform().SetPosition(position() + velocity * dt);
}

}  // namespace engine
