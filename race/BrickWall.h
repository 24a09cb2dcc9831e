#pragma once
// A brick wall across the course: runners that touch it stop with their body at its face and strike it until
// their strength has taken its health; breaking it releases every runner at it. Walls stand square across
// the course, which runs along +z: their face looks down -z.
#include "platform/object/GameObject.h"
#include "platform/physics/Shapes.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace GenoSprint {

class BrickWall : public engine::Behaviour {
public:
    static constexpr float kStartingHealth = 150.0f;
    // The bricks' depth along the course, and how far the wall's volume reaches in front of them: a runner
    // is noticed before its body gets there, and one held at the face stays well inside the volume.
    static constexpr float kDepth = 0.6f;
    static constexpr float kReach = 0.3f;

    float health = 100.0f;
    float startHealth = 0.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> box;

    void Start() override;
    void GetDamage(float dmg, bool isPlayer);
    void Break();
    bool broken() const { return broken_; }
    // The box of the bricks in the world: the volume without its reach.
    engine::shapes::Aabb Solid() const;

private:
    bool broken_ = false;
};

}  // namespace GenoSprint
