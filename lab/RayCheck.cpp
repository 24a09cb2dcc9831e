/*
 * Turns drag input into an aim point while the syringe carries DNA. The ray origin moves first and
 * the cast follows, so a hit belongs to the current drag. SyringScript reads the resulting onBody
 * flag on release.
 */
#include "lab/RayCheck.h"

#include "lab/DeltaScript.h"
#include "lab/SyringScript.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

void RayCheck::Start() {
    if (engine::Transform* shooter = trShooter.get()) vShooter = shooter->localPosition();
}

void RayCheck::Update() {
    SyringScript* syringe = SyringScript::scr;
    if (!syringe || !syringe->haveDNA || syringe->gettingDNA) return;
    MoveShooter();
    Aim();
}

void RayCheck::MoveShooter() {
    engine::Transform* shooter = trShooter.get();
    if (!shooter) return;
    // The clamped value is stored back, so overshoot is not saved up and a reversed drag moves at
    // once: at x 0.9 with the default limits, a delta of 1 gives 0.9 + 0.2 = 1.1, held at 1.0.
    vShooter.x = engine::Mathf::Clamp(vShooter.x + DeltaScript::DeltaX() * sens, xClampMin, xClampMax);
    vShooter.y = engine::Mathf::Clamp(vShooter.y + DeltaScript::DeltaY() * sens, kYClampMin, yClamp);
    shooter->SetLocalPosition(vShooter);
}

void RayCheck::Aim() {
    engine::Transform* shooter = trShooter.get();
    if (!shooter) return;
    const engine::Ray ray(shooter->position(), shooter->forward());
    const float dt = engine::Time::deltaTime();
    engine::Transform* marker = point.get();
    if (engine::Physics::Raycast(ray, hit, kRayLength, maskBody)) {
        onBody = true;
        if (marker) {
            marker->SetPosition(engine::Vector3::Lerp(marker->position(), hit.point, dt * 8.0f));
            // The normal points out of the body, so it is negated to turn the marker's forward
            // into the surface.
            const engine::Quaternion facing =
                engine::Quaternion::LookRotation(-hit.normal, engine::Vector3::up());
            marker->SetRotation(engine::Quaternion::Lerp(marker->rotation(), facing, dt * 3.0f));
        }
    } else if (engine::Physics::Raycast(ray, hit, kRayLength, maskWall)) {
        onBody = false;
        if (marker) marker->SetPosition(engine::Vector3::Lerp(marker->position(), hit.point, dt * 8.0f));
    }
}

}  // namespace GenoSprint
