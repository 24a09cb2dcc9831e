#pragma once
// The syringe's aim: the drag moves the ray origin within its clamps; the ray looks for the dinosaur's body
// first, then for the backdrop, and the aim marker follows the hit.
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"

namespace GenoSprint {

class RayCheck : public engine::Behaviour {
public:
    static constexpr float kRayLength = 100.0f;
    static constexpr float kYClampMin = 0.5f;

    engine::RaycastHit hit;
    engine::LayerMask maskWall;
    engine::LayerMask maskBody;
    engine::Ref<engine::Transform> point;
    bool onBody = false;
    engine::Ref<engine::Transform> trShooter;
    engine::Vector3 vShooter;
    float xClampMin = -0.75f;
    float xClampMax = 1.0f;
    float yClamp = 3.0f;
    float sens = 0.2f;

    void Start() override;
    void Update() override;

private:
    void MoveShooter();
    void Aim();
};

}  // namespace GenoSprint
