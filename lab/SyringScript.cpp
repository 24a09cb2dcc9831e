/*
 * Runs one DNA transfer from a container to the dinosaur's parts and stats. SetContainer starts
 * it, Update moves the syringe and watches for the release, and the flags haveDNA, gettingDNA and
 * canSyring decide which steps act in a frame. Arrival and release just start animations; the
 * events GetDNAOff and SetDNADone change the state, so a clip without its event would leave the
 * syringe busy. Short delays then allow the injection and make the start button ready.
 */
#include "lab/SyringScript.h"

#include "core/SA.h"
#include "core/Values.h"
#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DeltaScript.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/LabAnim.h"
#include "lab/LabPlayer.h"
#include "lab/LabRender.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/TafelScript.h"
#include "lab/TutorialScript.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {

void SyringScript::Awake() {
    scr = this;
    tr = &transform();
}

void SyringScript::Start() {
    awayPos = tr->position();
}

void SyringScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void SyringScript::SetContainer(ContainerScript& container) {
    currentContainer = &container;
    gettingDNA = true;
    if (CameraScroll* scroll = CameraScroll::scr) {
        scroll->canMove = false;
        if (engine::GameObject* a = scroll->rightArrow.get()) a->SetActive(false);
        if (engine::GameObject* a = scroll->leftArrow.get()) a->SetActive(false);
    }
    if (LabPlayer::scr) LabPlayer::scr->canRotate = false;
    SetColor();
    if (DinoSkinAnzeige::scr) DinoSkinAnzeige::scr->gameObject().SetActive(false);
}

void SyringScript::SetColor() {
    if (!currentContainer || currentContainer->currentSet.materialColor.empty()) return;
    LabRender::SetMaterials(water.get(), {currentContainer->currentSet.materialColor.front()});
}

void SyringScript::Update() {
    // The injecting release clears canSyring first, so the idle count below drops to zero in the
    // same frame.
    TryInject();
    HintDragWhenIdle();
    if (gettingDNA) MoveToContainer();
    MoveToAway();
}

void SyringScript::TryInject() {
    RayCheck* aim = r.get();
    if (!engine::Input::GetMouseButtonUp(0) || !haveDNA || !canSyring || !aim || !aim->onBody) return;
    TutorialScript* hint = TutorialScript::scr;
    if (hint && (StandardAssets::Values::currentLevel == 0 ||
                 hint->currentTutorial == TutorialScript::Tutorial::Drag))
        hint->StartTutorial(TutorialScript::Tutorial::None);
    // The aim is frozen while the animation plays, and SetDNADone enables it again. haveDNA stays
    // true until then, so Busy still holds, while the cleared canSyring stops a second release
    // from injecting twice.
    aim->SetEnabled(false);
    canSyring = false;
    LabAnim::Play(anim.get(), "SetDNA");
    SoundManager::PlaySound(SoundManager::SoundType::SetDNA, 1.0f, 1.0f, 0.0f);
}

// On any level: a loaded syringe that waits without a drag (a tap, or nothing) gets the drag hint.
void SyringScript::HintDragWhenIdle() {
    const bool waiting =
        haveDNA && canSyring && DeltaScript::DeltaX() == 0.0f && DeltaScript::DeltaY() == 0.0f;
    undragged_ = waiting ? undragged_ + engine::Time::deltaTime() : 0.0f;
    TutorialScript* hint = TutorialScript::scr;
    // The count keeps running past the wait, so without the check for a current Drag hint the hint
    // would be started again on every idle frame.
    if (undragged_ < kDragHintWait || !hint || hint->currentTutorial == TutorialScript::Tutorial::Drag)
        return;
    hint->StartTutorial(TutorialScript::Tutorial::Drag);
}

void SyringScript::MoveToContainer() {
    if (!currentContainer) return;
    const float dt = engine::Time::deltaTime();
    const engine::Transform& c = currentContainer->transform();
    const engine::Vector3 target = c.position() + c.up() * 0.5f;
    // The Lerp alone would keep closing in on the target; the constant step finishes the way. At
    // dt 1/60 with 1 unit left, the Lerp leaves 0.8 and MoveTowards takes off about 0.067, leaving
    // about 0.733.
    engine::Vector3 p = engine::Vector3::Lerp(tr->position(), target, dt * 12.0f);
    p = engine::Vector3::MoveTowards(p, target, dt * 4.0f);
    tr->SetPosition(p);
    const engine::Quaternion facing = c.rotation() * engine::Quaternion::Euler(90.0f, 0.0f, -90.0f);
    tr->SetRotation(engine::Quaternion::Lerp(tr->rotation(), facing, dt * 12.0f));
    // gettingDNA stays true until GetDNAOff, so the syringe can rest at the target for many
    // frames; bAnimOnce lets the sound and animation start once. The position alone counts, within
    // 0.00001 units, not the rotation.
    if (!bAnimOnce && (p - target).sqrMagnitude() < 1e-10f) {
        SoundManager::PlaySound(SoundManager::SoundType::GetDNA, 1.0f, 1.0f, 0.0f);
        LabAnim::Play(anim.get(), "GetDNA");
        bAnimOnce = true;
    }
}

void SyringScript::MoveToAway() {
    // While loaded, the syringe's own transform is left at the container; SyringeView moves just
    // the drawn model.
    if (haveDNA || gettingDNA) return;
    tr->SetPosition(engine::Vector3::Lerp(tr->position(), awayPos, engine::Time::deltaTime() * 8.0f));
}

void SyringScript::GetDNAOff() {
    bAnimOnce = false;
    haveDNA = true;
    gettingDNA = false;
    Invoke<&SyringScript::CanSyring>(kAimDelay);
}

// The drag hint waits for the moment a drag can inject: a player who follows it at once succeeds.
void SyringScript::CanSyring() {
    canSyring = true;
    if (StandardAssets::Values::currentLevel == 0 && TutorialScript::scr)
        TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::Drag);
}

void SyringScript::SetDNADone() {
    StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
    LabPlayer* dino = LabPlayer::scr;
    if (dino && currentContainer) dino->SetNewDNA(currentContainer->dna);
    if (TafelScript* board = TafelScript::scr)
        if (StatScript* stats = StatScript::scr) stats->TakeParts(board->nextContainer);
    if (RayCheck* aim = r.get()) aim->SetEnabled(true);
    currentContainer = nullptr;
    ContainerHolder* holder = ContainerHolder::scr;
    if (!StandardAssets::SA::Hide::isGame && holder) LabAnim::Play(holder->animFade.get(), "FadeIn");
    // Busy turns false here, so the syringe heads back to awayPos from its next Update, before the
    // start button becomes ready.
    haveDNA = false;
    if (holder)
        for (ContainerScript* c : holder->containers) c->m = ContainerScript::DownType::Normal;
    if (dino) {
        LabAnim::SetEnabled(dino->anim.get(), true);
        LabAnim::SetEnabled(dino->animArm.get(), true);
    }
    Invoke<&SyringScript::DNADoneDelay>(kReadyDelay);
}

void SyringScript::DNADoneDelay() {
    if (LabPlayer::scr) LabPlayer::scr->canRotate = true;
    if (StartButton::scr) StartButton::scr->Ready();
}

}  // namespace GenoSprint
