/*
 * Handles one container from press to use. A press that drags slides the row through
 * ContainerHolder and marks it moved, which keeps the release from counting as a tap. A tap on a
 * locked container centres it and may offer the unlock button; on an unlocked one it runs TakeDNA,
 * which hands the container to the syringe. The static clickThis names the tapped container and is
 * shared with the holder. Update finishes the press and eases the height toward the state in m.
 */
#include "lab/ContainerScript.h"

#include <string>

#include "core/SA.h"
#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "lab/ContainerHolder.h"
#include "lab/DeltaScript.h"
#include "lab/DinoCondition.h"
#include "lab/LabAnim.h"
#include "lab/LabLinks.h"
#include "lab/LabPlayer.h"
#include "lab/LabRender.h"
#include "lab/SyringScript.h"
#include "lab/TutorialScript.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

float ContainerScript::HeightOf(DownType m) {
    switch (m) {
        case DownType::DownBit:
            return -0.3f;
        case DownType::DownFull:
            return -1.0f;
        case DownType::Normal:
            break;
    }
    return 0.0f;
}

void ContainerScript::Awake() {
    tr = &transform();
}

void ContainerScript::Start() {
    CheckUnlock();
}

void ContainerScript::OnDestroy() {
    // clickThis is a raw pointer, so it must not outlive the container it names.
    if (clickThis == this) clickThis = nullptr;
}

// The first match wins; the pointer leads into DnaSet and is good until that vector changes.
const ContainerScript::DNASet* ContainerScript::GetContainerSetOfType(DNA d) const {
    for (const DNASet& set : DnaSet)
        if (set.dna == d) return &set;
    return nullptr;
}

void ContainerScript::CheckUnlock() {
    // Level or ownership alone is enough. levelUnlock counts from 0 and the label from 1, so 4
    // reads as level 5 below.
    unlocked = StandardAssets::Values::currentLevel >= levelUnlock || EndItemState::HaveItem(ToString(dna));
    if (engine::GameObject* cork = korken.get()) cork->SetActive(!unlocked);
    if (engine::Text* label = unlockText.get()) {
        LabRender::SetText(label, stringUnlock + std::to_string(levelUnlock + 1));
        LabRender::SetActive(label, !unlocked);
    }
    if (engine::GameObject* icon = currentSet.img.get()) icon->SetActive(unlocked);
    SetColorSet(unlocked);
}

void ContainerScript::SetColorSet(bool isUnlocked) {
    for (const DNASet& set : DnaSet) {
        const bool match = set.dna == dna;
        if (isUnlocked)
            if (engine::GameObject* icon = set.img.get()) icon->SetActive(match);
        if (!match) continue;
        // Copied for a locked container too, since the holder reads currentSet.dna when the ad
        // reward arrives. Without a match the earlier set stays.
        currentSet = set;
        LabRender::SetMaterials(mrWater.get(), isUnlocked ? set.materialColor : matGrey);
    }
}

void ContainerScript::CheckUnlockButton() {
    ContainerHolder* holder = ContainerHolder::scr;
    if (!holder) return;
    const EndItemState::Target& next = EndItemState::nextItem;
    // A next item with unlockLevel 6 matches a container with levelUnlock 7.
    holder->ShowUnlockButton(next.itemName != "None" && levelUnlock == next.unlockLevel + 1);
}

void ContainerScript::OnMouseDown() {
    press = true;
    xStart = tr->position().x;
    StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
}

void ContainerScript::OnMouseDrag() {
    ContainerHolder* holder = ContainerHolder::scr;
    if (!press || !holder || SyringScript::Busy() || LabLinks::SettingsShown()) return;
    // Measures the container's own travel, not the pointer's, so the scroll below has to run
    // before the threshold is reached as well; without it the drag could not build up any travel.
    if (!holder->moved && engine::Mathf::Abs(tr->position().x - xStart) >= kMoveThreshold) {
        holder->ShowUnlockButton(false);
        holder->moved = true;
        clickThis = nullptr;
    }
    holder->ScrollBy(DeltaScript::DeltaX() * sens);
}

void ContainerScript::OnMouseUpAsButton() {
    ContainerHolder* holder = ContainerHolder::scr;
    SyringScript* syringe = SyringScript::scr;
    // Relies on moved still being set from the drag; Update clears it on release.
    if (used || (syringe && syringe->currentContainer) || (holder && holder->moved) ||
        LabLinks::SettingsShown() || LabLinks::SwitchButtonPressed())
        return;
    StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
    clickThis = this;
    if (!unlocked) {
        if (holder) holder->SetSnap(index);
        CheckUnlockButton();
        return;
    }
    TakeDNA();
}

void ContainerScript::TakeDNA() {
    ContainerHolder* holder = ContainerHolder::scr;
    TutorialScript* tutorial = TutorialScript::scr;
    const int level = StandardAssets::Values::currentLevel;
    if (level == 0 && tutorial && tutorial->dragTapTutorial) {
        tutorial->dragTapTutorial = false;
        tutorial->StartTutorial(TutorialScript::Tutorial::None);
    }
    used = true;
    if (SyringScript::scr) SyringScript::scr->SetContainer(*this);
    if (holder) holder->SetSnap(index);
    LabAnim::Play(anim.get(), "Open");
    LabRender::Stop(psBubble.get());
    if (holder) LabAnim::Play(holder->animFade.get(), "FadeOut");
    if (LabPlayer::scr) LabPlayer::scr->BakeMesh();
    if (DinoCondition* pages = DinoCondition::scr;
        pages && pages->tutonce && tutorial && pages->PageUnlockLevel(pages->GetNext()) == level + 1)
        tutorial->StartTutorial(TutorialScript::Tutorial::None);
    if (holder) {
        // Lowers the others in the list in force to -0.3, while the taken one keeps its state.
        for (ContainerScript* other : holder->containers)
            if (other != this) other->m = DownType::DownBit;
        holder->ShowUnlockButton(false);
    }
}

void ContainerScript::Update() {
    ContainerHolder* holder = ContainerHolder::scr;
    if (press && engine::Input::GetMouseButtonUp(0) && !SyringScript::Busy()) {
        press = false;
        if (holder) {
            holder->moved = false;
            // A tap has already set its own target through SetSnap; after a drag, which clears
            // clickThis, the row settles on the nearest snap.
            if (clickThis != this) holder->CheckSnap();
        }
    }
    MoveToHeight();
    ShowWhileStanding();
}

void ContainerScript::ShowWhileStanding() {
    const bool sunk = m == DownType::DownFull;
    // Acts on a change of state, not of height: face and bubbles vanish as soon as m turns
    // DownFull, before the container has sunk. DownBit counts as standing.
    if (sunk == sunkShown_) return;
    sunkShown_ = sunk;
    if (engine::GameObject* f = face.get()) f->SetActive(!sunk);
    engine::ParticleSystem* bubbles = psBubble.get();
    if (!bubbles) return;
    // Clear removes the bubbles already in the air, which would otherwise linger after Stop. A
    // used container gets none back when it rises.
    if (sunk) {
        bubbles->Stop();
        bubbles->Clear();
    } else if (!used) {
        bubbles->Play();
    }
}

void ContainerScript::MoveToHeight() {
    engine::Vector3 p = tr->localPosition();
    // Changes y alone, keeping the z that the holder sets. A 0.02 s frame covers 16% of the gap,
    // so 0 toward -1 gives -0.16.
    p.y = engine::Mathf::Lerp(p.y, HeightOf(m), engine::Time::deltaTime() * 8.0f);
    v = p;
    tr->SetLocalPosition(p);
}

}  // namespace GenoSprint
