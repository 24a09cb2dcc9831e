#pragma once
// One-shot hazards of the course: mines that explode and obstacles that burst into pieces when a runner
// runs into them, and a developer's explosion for trying the pieces out.
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace GenoSprint {

class MineScript : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> mr;
    engine::Ref<engine::BoxCollider> boxCol;
    engine::Ref<engine::ParticleSystem> psExplode;

    void Start() override;
    void Explode();
};

class ObstacleScript : public engine::Behaviour {
public:
    static constexpr float kBurstForce = 300.0f;
    static constexpr float kBurstRadius = 2.0f;
    static constexpr float kBurstBehind = 0.25f;

    engine::Transform* tr = nullptr;
    std::vector<engine::Ref<engine::Rigidbody>> rbs;
    engine::Ref<engine::BoxCollider> col;

    void Start() override;
    void Explode();
};

class Explosion : public engine::Behaviour {
public:
    float force = 100.0f;
    engine::Ref<engine::GameObject> setoff;

    void Update() override;

private:
    std::vector<engine::Collider*> hits_;
};

}  // namespace GenoSprint
