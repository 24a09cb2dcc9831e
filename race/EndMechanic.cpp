#include "race/EndMechanic.h"

#include <algorithm>
#include <string>

#include "core/SA.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineFollower.h"
#include "presentation/SoundManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"

namespace GenoSprint {

namespace {

bool SameXZ(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3(a.x, 0.0f, a.z) == engine::Vector3(b.x, 0.0f, b.z);
}

bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    return engine::Quaternion::Dot(a, b) > 0.999999f;
}

}  // namespace

void EndMechanic::Start() {
    if (!LevelValues::scr) return;
    if (auto* f = gameObject().GetComponent<engine::SplineFollower>())
        f->SetSpline(LevelValues::scr->lastSpline.get());
}

void EndMechanic::SetUpPodium() {
    const auto slots = static_cast<std::size_t>(std::max(cylinderCount, 0));
    dinoWalksToCylinder.assign(slots, false);
    dinoRotates.assign(slots, false);
    dinoAndCylinderGoUp.assign(slots, false);
    dinoOffset.assign(slots, 0.0f);
    cylinders.assign(slots, {});
    dinos.assign(slots, {});
    aimPos.assign(slots, engine::Vector3::zero());
    engine::Transform* holder = cylinderHolder.get();
    for (std::size_t i = 0; i < slots; ++i) {
        engine::Transform* cylinder = holder ? holder->GetChild(static_cast<int>(i)) : nullptr;
        if (!cylinder) continue;
        cylinders[i] = cylinder;
        aimPos[i] = cylinder->position() +
                    engine::Vector3(0.0f, moveUpAmount - moveUpDifference * static_cast<float>(i), 0.0f);
    }
}

void EndMechanic::ReachedEnd(engine::Transform& dino) {
    if (!firstaTimeEndReached) {
        if (engine::ParticleSystem* ps = psConfetti.get()) ps->Play();
        SetUpPodium();
        firstaTimeEndReached = true;
    }
    const auto k = static_cast<std::size_t>(counter);
    if (counter < 0 || k >= dinos.size() || !cylinders[k]) {
        engine::Log::Warning("EndMechanic: no podium place left for " + dino.gameObject().name() +
                             "; ignored");
        return;
    }
    dinos[k] = &dino;
    if (BelongsToPlayer(dino))
        SoundManager::PlaySound(
            k == 0 ? SoundManager::SoundType::FinishFirst : SoundManager::SoundType::FinishOther, 0.8f, 1.0f,
            0.0f);
    dinoWalksToCylinder[k] = true;
    dinoOffset[k] = dino.position().y - cylinders[k]->position().y;
    ++counter;
}

void EndMechanic::Update() {
    if (!firstaTimeEndReached) return;
    for (std::size_t k = 0; k < dinos.size(); ++k) Walk(k);
    for (std::size_t k = 0; k < dinos.size(); ++k) Turn(k);
    for (std::size_t k = 0; k < dinos.size(); ++k) Rise(k);
}

void EndMechanic::Walk(std::size_t k) {
    engine::Transform* body = dinos[k].get();
    engine::Transform* cylinder = cylinders[k].get();
    if (!dinoWalksToCylinder[k] || !body || !cylinder) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 c = cylinder->position();
    const engine::Vector3 target(c.x, body->position().y, c.z);
    body->SetPosition(engine::Vector3::MoveTowards(body->position(), target, dinoWalksToCylinderSpeed * dt));
    const engine::Vector3 away = body->position() - target;
    if (away.sqrMagnitude() > 0.0f)
        body->SetRotation(engine::Quaternion::RotateTowards(
            body->rotation(), engine::Quaternion::LookRotation(away), rotationSpeed * dt));
    if (!SameXZ(body->position(), c)) return;
    std::vector<engine::Animator*> animators;
    body->gameObject().GetComponentsInChildren(animators, true);
    for (engine::Animator* a : animators)
        if (a->runtimeAnimatorController() &&
            a->runtimeAnimatorController()->FindParameter(RaceNames::kRun) >= 0)
            a->SetBool(RaceNames::kRun, false);
    dinoWalksToCylinder[k] = false;
    dinoRotates[k] = true;
}

void EndMechanic::Turn(std::size_t k) {
    engine::Transform* body = dinos[k].get();
    engine::Transform* cylinder = cylinders[k].get();
    if (!dinoRotates[k] || !body || !cylinder) return;
    const engine::Quaternion facing = engine::Quaternion::LookRotation(cylinder->forward());
    body->SetRotation(engine::Quaternion::RotateTowards(body->rotation(), facing,
                                                        rotationSpeed * engine::Time::deltaTime()));
    if (!SameRotation(body->rotation(), facing)) return;
    dinoRotates[k] = false;
    dinoAndCylinderGoUp[k] = true;
    if (BelongsToPlayer(*body))
        SoundManager::PlaySound(SoundManager::SoundType::PodiumRise, 0.6f, 1.0f, 0.0f);
}

void EndMechanic::Rise(std::size_t k) {
    engine::Transform* body = dinos[k].get();
    engine::Transform* cylinder = cylinders[k].get();
    if (!dinoAndCylinderGoUp[k] || !body || !cylinder) return;
    const float step = moveUpSpeed * engine::Time::deltaTime();
    const engine::Vector3 bodyAim = aimPos[k] + engine::Vector3(0.0f, dinoOffset[k], 0.0f);
    cylinder->SetPosition(engine::Vector3::MoveTowards(cylinder->position(), aimPos[k], step));
    body->SetPosition(engine::Vector3::MoveTowards(body->position(), bodyAim, step));
    if (!(cylinder->position() == aimPos[k]) || !(body->position() == bodyAim)) return;
    dinoAndCylinderGoUp[k] = false;
    if (BelongsToPlayer(*body)) StandardAssets::SA::End(true, 0.0f);
}

bool EndMechanic::BelongsToPlayer(engine::Transform& body) {
    const AnimHandleDino* handle = body.gameObject().GetComponentInChildren<AnimHandleDino>(true);
    const PlayerScript* runner = handle ? handle->playerScript.get() : nullptr;
    return runner && runner->isPlayer;
}

void Test::Start() {
    if (EndMechanic::scrEnd) EndMechanic::scrEnd->ReachedEnd(transform());
}

}  // namespace GenoSprint
