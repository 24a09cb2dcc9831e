#pragma once
// A rigid body moves its object in the fixed step: velocity, gravity, forces. A kinematic body is moved by
// its owner's code (a track follower, an animation) and ignores forces; it still lets its trigger volumes
// report contacts.
#include "platform/object/GameObject.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, applied over one fixed step: dv = F / mass * dt
    Acceleration,    // dv = a * dt, mass ignored
    Impulse,         // dv = J / mass
    VelocityChange,  // dv = v
};

class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;  // fraction of speed lost per second
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;

    // Forces are collected and applied in the next fixed step; a kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from centre: full force at the centre falling off linearly to none at radius (radius 0:
    // no falloff). The direction is taken from a centre lowered by upwardsModifier, which lifts the body.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    Vector3 position() const;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vector3 gravity);

    PhysicsWorld* world_ = nullptr;
    Vector3 pendingVelocityChange_;
};

}  // namespace engine
