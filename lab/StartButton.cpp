/*
 * Carries a tap on the button through to the running race. Ready arms it, OnMouseUpAsButton sorts
 * a tap into Press or Refuse, and Press shuts the lab down at once but leaves the handover to a
 * chain: StartInvoke starts the fade after kCoverDelay, and the fade's completion event calls
 * Change. That event must therefore be hooked before the fade starts. The ready and pressed flags
 * choose between these paths.
 */
#include "lab/StartButton.h"

#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/screens/CountdownScript.h"
#include "core/screens/StartCondition.h"
#include "core/session/GameScript.h"
#include "lab/ContainerHolder.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/LabAnim.h"
#include "lab/LabHooks.h"
#include "lab/LabLinks.h"
#include "lab/LabRender.h"
#include "lab/SyringScript.h"
#include "lab/TutorialScript.h"
#include "platform/physics/Physics.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {

void StartButton::Awake() {
    scr = this;
    if (!col) col = gameObject().GetComponent<engine::Collider>();
}

void StartButton::Start() {
    if (StandardAssets::StartCondition* hint = StandardAssets::StartCondition::scr) hint->SetWaiting(!ready);
}

void StartButton::OnDestroy() {
    if (scr == this) scr = nullptr;
}

// SyringScript::DNADoneDelay calls this after a transfer, so it can run more than once. If a press
// came first, the collider is switched on again, but pressed still turns taps away.
void StartButton::Ready() {
    ready = true;
    if (engine::Collider* c = col.get()) c->SetEnabled(true);
    LabAnim::Play(anim.get(), "Open");
    if (mGreen) LabRender::SetMaterials(r.get(), {mGreen});
    if (StandardAssets::Values::currentLevel == 0) {
        if (TutorialScript::scr) TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::TapContainer);
        LabAnim::Play(anim.get(), "Scale");
    }
    if (engine::GameObject* h = redHalo.get()) h->SetActive(false);
    if (engine::GameObject* h = greenhalo.get()) h->SetActive(true);
    if (StandardAssets::StartCondition* hint = StandardAssets::StartCondition::scr) hint->SetWaiting(false);
}

void StartButton::OnMouseUpAsButton() {
    if (LabLinks::SettingsShown() || LabLinks::SwitchButtonPressed() || pressed) return;
    if (ready)
        Press();
    else
        Refuse();
}

void StartButton::Refuse() {
    LabAnim::PlayOnLayer(anim.get(), "Wobble", 1, 0.0f);
    SoundManager::PlaySound(SoundManager::SoundType::BeamWobble, 1.0f, 1.0f, 0.0f);
    StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::LightImpact);
}

void StartButton::Press() {
    StandardAssets::SA::PlayHaptic(StandardAssets::HapticKind::MediumImpact);
    if (engine::Collider* c = col.get()) c->SetEnabled(false);
    pressed = true;
    // Hooked before StartInvoke is scheduled, so the completion cannot be missed. The button is
    // looked up again when the event fires, and Change is skipped if it no longer resolves.
    if (StandardAssets::Fade* fade = StandardAssets::Fade::scr)
        fade->completionEvent.Add([self = engine::Ref<StartButton>(this)] {
            if (StartButton* b = self.get()) b->Change();
        });
    if (SyringScript::scr) SyringScript::scr->SetEnabled(false);
    if (LabHooks::startPressed) LabHooks::startPressed();
    ContainerHolder* holder = ContainerHolder::scr;
    if (holder) LabAnim::Play(holder->animFade.get(), "FadeOut");
    LabAnim::PlayOnLayer(anim.get(), "Press", 1, 0.0f);
    // Just the fade waits these 0.25 seconds; the rest of Press runs on within the same call, so
    // StartGame comes before the fade begins.
    Invoke<&StartButton::StartInvoke>(kCoverDelay);
    if (StandardAssets::Values::currentLevel == 0 && TutorialScript::scr)
        TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::None);
    if (LabHooks::equipRivals) LabHooks::equipRivals();
    if (DinoSkinAnzeige::scr) DinoSkinAnzeige::scr->gameObject().SetActive(false);
    if (StandardAssets::GameScript::scr) StandardAssets::GameScript::scr->StartGame();
    if (holder) LabAnim::SetObjectActive(holder->animFade.get(), false);
    if (TutorialScript::scr) TutorialScript::scr->gameObject().SetActive(false);
}

void StartButton::StartInvoke() {
    if (StandardAssets::Fade::scr) StandardAssets::Fade::scr->StartFade(false);
}

void StartButton::Change() {
    // The hook runs first, so the countdown and the second fade begin after it has returned.
    if (LabHooks::handOver) LabHooks::handOver();
    if (StandardAssets::CountdownScript::scr) StandardAssets::CountdownScript::scr->StartCountdown();
    if (StandardAssets::Fade::scr) StandardAssets::Fade::scr->StartFade(true);
}

}  // namespace GenoSprint
