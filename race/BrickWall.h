#pragma once
// A brick wall across the course: runners that touch it stop and strike it until their strength has taken
// its health; breaking it releases every runner at it.
#include "platform/object/GameObject.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace GenoSprint {

class BrickWall : public engine::Behaviour {
public:
    static constexpr float kStartingHealth = 150.0f;

    float health = 100.0f;
    float startHealth = 0.0f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider> box;

    void Start() override;
    void GetDamage(float dmg, bool isPlayer);
    void Break();
    bool broken() const { return broken_; }

private:
    bool broken_ = false;
};

}  // namespace GenoSprint
