/*
 * Grows and swaps a dinosaur's parts and turns its model. SetNewDNA looks up the catalogue entry,
 * hides the part in the same slot, records the new entry in myDnas and starts a coroutine that
 * shows the part after a delay. Held parts and waiting reveals are indices into dinoObjects, so
 * the catalogue must not be reordered or shortened meanwhile. The yaw y is a target: growing,
 * dragging and the delayed return write it, and Update eases the player's model towards it.
 */
#include "lab/LabPlayer.h"

#include <string>

#include "core/SA.h"
#include "lab/DeltaScript.h"
#include "lab/LabAnim.h"
#include "lab/LabHooks.h"
#include "lab/SyringScript.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Time.h"
#include "presentation/MeshBaker.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {

void LabPlayer::Awake() {
    tr = &transform();
    canRotate = true;
    float yaw = tr->eulerAngles().y;
    // Brings the angle into -180..180, so 310 is stored as -50.
    y = yaw > 180.0f ? yaw - 360.0f : yaw;
    if (isPlayer) scr = this;
}

void LabPlayer::Start() {
    if (LabHooks::dinosaurStarted) LabHooks::dinosaurStarted(*this);
}

void LabPlayer::OnDestroy() {
    // Another instance may have registered since; its pointer must survive this one's end.
    if (scr == this) scr = nullptr;
}

std::size_t LabPlayer::GetDinoObject(DNA dna) const {
    for (std::size_t i = 0; i < dinoObjects.size(); ++i)
        if (dinoObjects[i].dna == dna) return i;
    return dinoObjects.size();
}

BodyType LabPlayer::GetBodyTypeOfDNA(DNA dna) const {
    std::size_t i = GetDinoObject(dna);
    return i < dinoObjects.size() ? dinoObjects[i].bodyType : BodyType::Head;
}

bool LabPlayer::HaveDNA(DNA d) const {
    for (std::size_t i : myDnas)
        if (dinoObjects[i].dna == d) return true;
    return false;
}

float LabPlayer::RevealDelay(const DinoObjects& entry) {
    if (!entry.animBodyScale.empty()) return 0.7f;
    return entry.transition ? 0.2f : 0.4f;
}

void LabPlayer::SetNewDNA(DNA newDNA) {
    const std::size_t entry = GetDinoObject(newDNA);
    if (entry == dinoObjects.size()) {
        engine::Log::Error("LabPlayer " + gameObject().name() + ": no part for DNA \"" +
                           std::string(ToString(newDNA)) + "\"; nothing grows");
        return;
    }
    const DinoObjects& part = dinoObjects[entry];
    // Has to run before the push_back: with an empty slot it would otherwise find the new entry
    // and remove it again.
    CheckSameBodyType(part.bodyType);
    myDnas.push_back(entry);
    y = static_cast<float>(part.rotate);
    StartCoroutine(DelayDNA(entry, RevealDelay(part)));
    for (const auto& a : part.animBodyScale)
        if (engine::Animator* scaled = a.get())
            LabAnim::SetOrShow(scaled, part.transitionBody, part.animBodyOFFName, false);
    CheckCanFly();
    CheckCanJump();
}

void LabPlayer::CheckSameBodyType(BodyType slot) {
    for (auto it = myDnas.begin(); it != myDnas.end(); ++it) {
        const DinoObjects& held = dinoObjects[*it];
        if (GetBodyTypeOfDNA(held.dna) != slot) continue;
        for (const auto& a : held.anim) LabAnim::SetOrShow(a.get(), held.transition, held.animOFFName, false);
        // The erase invalidates the iterator, hence the return; one match is enough, as a slot
        // holds at most one part.
        myDnas.erase(it);
        return;
    }
}

engine::Task LabPlayer::DelayDNA(std::size_t entry, float delay) {
    co_await engine::Seconds{delay};
    const DinoObjects& part = dinoObjects[entry];
    if (isPlayer) {
        SoundManager::PlaySound(SoundManager::SoundType::BodyPart, 0.2f, 1.0f, 0.0f);
        StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
    }
    for (const auto& a : part.anim) LabAnim::SetOrShow(a.get(), part.transition, part.animOnName, true);
    // A fast leg sets the rig's flag, another foot part clears it, and parts of other slots leave
    // it as it is.
    if (DnaGroups::IsFastLeg(part.dna))
        LabAnim::SetBool(animRig.get(), "fast", true);
    else if (part.bodyType == BodyType::Foot)
        LabAnim::SetBool(animRig.get(), "fast", false);
    Invoke<&LabPlayer::RotateBack>(1.0f);
}

void LabPlayer::CheckCanFly() {
    bool fly = false;
    for (std::size_t i : myDnas) fly = fly || DnaGroups::IsWing(dinoObjects[i].dna);
    if (LabHooks::canFly) LabHooks::canFly(*this, fly);
}

void LabPlayer::CheckCanJump() {
    if (LabHooks::canJump) LabHooks::canJump(*this, false);
}

void LabPlayer::BakeMesh() {
    LabAnim::SetEnabled(anim.get(), false);
    LabAnim::SetEnabled(animArm.get(), false);
    for (const auto& baker : bakers)
        if (MeshBaker* b = baker.get()) b->Bake();
}

void LabPlayer::OnMouseDrag() {
    if (!isPlayer || !canRotate || SyringScript::Busy()) return;
    y -= DeltaScript::DeltaX() * sens;
}

void LabPlayer::Update() {
    if (isPlayer) Rotate();
}

void LabPlayer::Rotate() {
    engine::Transform* t = rotate.get();
    if (!t) return;
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, y, 0.0f);
    // Covers a share of the remaining turn each frame: at 60 frames a second 8 / 60, about 13
    // percent, so the motion slows as it nears y.
    t->SetRotation(engine::Quaternion::Lerp(t->rotation(), target, engine::Time::deltaTime() * 8.0f));
}

}  // namespace GenoSprint
