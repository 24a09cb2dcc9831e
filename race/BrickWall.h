#pragma once
// A brick wall across the course: runners that touch it stop and strike it until their strength has taken
// its health; breaking it releases every runner at it.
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
    // The wall's volume reaches this far in front of its bricks (the course runs along +z), so that a
    // runner is noticed before its body reaches them and stops with its front at their face.
    static constexpr float kReach = 0.3f;

    float health = 100.0f;
    float startHealth = 0.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> box;

    void Start() override;
    void GetDamage(float dmg, bool isPlayer);
    void Break();
    bool broken() const { return broken_; }
    // The box of the bricks: the volume without its reach.
    engine::shapes::Aabb Solid() const;

private:
    bool broken_ = false;
};

}  // namespace GenoSprint
