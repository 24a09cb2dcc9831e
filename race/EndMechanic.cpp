/*
 * Moves each finisher through a small state machine. ReachedEnd gives the body the slot at counter
 * and sets its walk flag; Update then drives that slot through Walk, Turn and Rise, where each
 * step clears its own flag when done and the first two set the next one. The per-slot vectors
 * share one index and one size, fixed by SetUpPodium at the first arrival, so they must be resized
 * together. Slot 0 is first place, and the end of the player's own rise ends the level.
 */
#include "race/EndMechanic.h"

#include <algorithm>
#include <string>

#include "core/SA.h"
#include "core/Values.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/spline/SplineFollower.h"
#include "presentation/SoundManager.h"
#include "race/GameResources.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"

namespace GenoSprint {

namespace {

bool SameXZ(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3(a.x, 0.0f, a.z) == engine::Vector3(b.x, 0.0f, b.z);
}

// For unit quaternions the dot product is the cosine of half the angle between them, so this limit
// accepts a difference of about 0.16 degrees.
bool SameRotation(engine::Quaternion a, engine::Quaternion b) {
    return engine::Quaternion::Dot(a, b) > 0.999999f;
}

}  // namespace

void EndMechanic::Start() {
    if (!LevelValues::scr) return;
    if (auto* f = gameObject().GetComponent<engine::SplineFollower>())
        f->SetSpline(LevelValues::scr->lastSpline.get());
}

// Reads the cylinders' rest positions, so it has to run before one moves; a later run would add
// the lift to a raised cylinder. With the default values the slots rise by 1.5, 1.0 and 0.5. A
// missing child leaves a null cylinder, which ReachedEnd refuses.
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
    if (BelongsToPlayer(dino)) CelebratePlace(k, dino);
    dinoWalksToCylinder[k] = true;
    // The height between body and cylinder at arrival is kept: a body 0.2 above the cylinder's
    // origin is still 0.2 above it at the top.
    dinoOffset[k] = dino.position().y - cylinders[k]->position().y;
    ++counter;
}

void EndMechanic::Update() {
    if (!firstaTimeEndReached) return;
    // In this order a slot that finishes walking begins its turn in the same frame, and likewise
    // from turn to rise.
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
    // Points from the cylinder to the body, so the body's forward axis turns away from the
    // cylinder while it walks. On arrival it is zero and gives no direction, hence the length
    // test.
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
    // One step serves both moves, so body and cylinder climb at the same speed, and the flag waits
    // for both to arrive. At the default 1.5 units per second, first place needs one second and
    // third place a third of a second.
    const float step = moveUpSpeed * engine::Time::deltaTime();
    const engine::Vector3 bodyAim = aimPos[k] + engine::Vector3(0.0f, dinoOffset[k], 0.0f);
    cylinder->SetPosition(engine::Vector3::MoveTowards(cylinder->position(), aimPos[k], step));
    body->SetPosition(engine::Vector3::MoveTowards(body->position(), bodyAim, step));
    if (!(cylinder->position() == aimPos[k]) || !(body->position() == bodyAim)) return;
    dinoAndCylinderGoUp[k] = false;
    if (BelongsToPlayer(*body)) StandardAssets::SA::End(true, 0.0f);
}

// First place gets the fanfare, a second confetti burst and the crown kept on the head up the podium;
// second and third a smaller cue and a handful of confetti.
void EndMechanic::CelebratePlace(std::size_t slot, engine::Transform& body) {
    const bool first = slot == 0;
    SoundManager::PlaySound(
        first ? SoundManager::SoundType::FinishFirst : SoundManager::SoundType::FinishOther, 0.8f, 1.0f,
        0.0f);
    if (engine::ParticleSystem* ps = psConfetti.get())
        ps->Emit(first ? kFirstPlaceConfetti : kOtherPlaceConfetti);
    if (first) CrownOnly(body);
    Placing placing;
    placing.level = StandardAssets::Values::currentLevel + 1;
    placing.place = static_cast<int>(slot) + 1;
    playerPlace = placing.place;
    placing.runners =
        GameResources::scr ? static_cast<int>(GameResources::scr->players.size()) : cylinderCount;
    placing.seconds = GameResources::scr ? GameResources::scr->RaceSeconds() : 0.0f;
    // An empty std::function would throw when called, so it is skipped. A listener must not add to
    // this list during the call, since growing the vector would invalidate the loop's iterators.
    for (const auto& listener : onPlayerPlaced)
        if (listener) listener(placing);
}

// The crown goes to the winner's head whoever wore it last on the course.
void EndMechanic::CrownOnly(engine::Transform& body) {
    const AnimHandleDino* handle = body.gameObject().GetComponentInChildren<AnimHandleDino>(true);
    const PlayerScript* winner = handle ? handle->playerScript.get() : nullptr;
    if (!winner || !GameResources::scr) return;
    // The choice lasts because ReachedEnd has already set firstaTimeEndReached, which stops
    // GameResources from picking a leader.
    for (const auto& ref : GameResources::scr->players)
        if (const PlayerScript* p = ref.get())
            if (engine::Transform* crown = p->ranking.crown.get()) crown->gameObject().SetActive(p == winner);
}

// Finds the runner through the AnimHandleDino in the body's hierarchy. Without a handle or a
// runner the answer is false: the body still takes its slot, but with no cue, placing or win.
bool EndMechanic::BelongsToPlayer(engine::Transform& body) {
    const AnimHandleDino* handle = body.gameObject().GetComponentInChildren<AnimHandleDino>(true);
    const PlayerScript* runner = handle ? handle->playerScript.get() : nullptr;
    return runner && runner->isPlayer;
}

void Test::Start() {
    if (EndMechanic::scrEnd) EndMechanic::scrEnd->ReachedEnd(transform());
}

}  // namespace GenoSprint
