/*
 * Runs the hint overlay as a small state machine. StartTutorial records the step, places the hand,
 * sets text and animation, and arms a fade; Update then moves the canvas group's alpha until the
 * fade is done. Level 0 opens with the SwipeR step, and later steps come from callers of
 * StartTutorial.
 */
#include "lab/TutorialScript.h"

#include "core/Values.h"
#include "core/boot/Settings.h"
#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/LabAnim.h"
#include "lab/LabPlayer.h"
#include "lab/LabRender.h"
#include "lab/StartButton.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"

namespace GenoSprint {

void TutorialScript::Awake() {
    scr = this;
}

void TutorialScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void TutorialScript::Start() {
    if (StandardAssets::Values::currentLevel == 0) StartTutorial(Tutorial::SwipeR);
}

// World points go through the main camera; without one the hand stays where it was.
void TutorialScript::PlaceFinger(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (camera) PlaceFingerOnScreen(camera->WorldToScreenPoint(world));
}

void TutorialScript::PlaceFingerOnScreen(engine::Vector3 screen) {
    // A projection carries the depth in z; the hand lies on the screen plane, where the overlay draws.
    if (engine::Transform* finger = moveFinger.get()) finger->SetPosition({screen.x, screen.y, 0.0f});
}

void TutorialScript::StartTutorial(Tutorial tut) {
    currentTutorial = tut;
    // These two steps show nothing new. None closes the hint by fading it out and clearing the
    // flags that the Drag, SwipeR and SwipeLeftNeuSkin steps set on the hand's animator; SwipeL is
    // only recorded and leaves the overlay as it is.
    if (tut == Tutorial::None || tut == Tutorial::SwipeL) {
        if (tut == Tutorial::None) {
            fadeIn = false;
            fade = true;
            LabAnim::Play(arrow.get(), "Idle");
            for (const char* name : {"swipeRL", "drag", "swipeL"})
                LabAnim::SetBool(animFinger.get(), name, false);
        }
        return;
    }
    // The fade starts from the alpha of the moment, so a step begun during a fade-out turns it
    // round without a jump.
    fadeIn = true;
    fade = true;
    if (engine::Text* t = txt.get()) LabRender::SetActive(t, true);
    if (engine::GameObject* finger = objFinger.get()) finger->SetActive(true);
    switch (tut) {
        case Tutorial::TapContainer:
            if (StartButton::scr) {
                // A button at (2, 1, 0) puts the hand at (1.875, 0.75, 0) before projection.
                PlaceFinger(StartButton::scr->transform().position() - engine::Vector3::up() * 0.25f -
                            engine::Vector3::right() * 0.125f);
                if (engine::Transform* finger = moveFinger.get())
                    finger->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -20.0f));
            }
            LabAnim::Play(animFinger.get(), "Tap");
            break;
        case Tutorial::Drag:
            // Without a player the hand keeps its place, but the text and animation of the step
            // still run.
            if (LabPlayer::scr)
                PlaceFinger(LabPlayer::scr->transform().position() + engine::Vector3::up() * 0.5f);
            LabRender::SetText(txt.get(), "DRAG TO MOVE");
            LabAnim::Play(animFinger.get(), "Drag");
            LabAnim::SetBool(animFinger.get(), "drag", true);
            break;
        case Tutorial::DragLR:
            LabRender::SetText(txt.get(), "DRAG TO MOVE");
            LabAnim::Play(animFinger.get(), "DragLR");
            break;
        case Tutorial::SwipeR:
            if (ContainerHolder* holder = ContainerHolder::scr; holder && !holder->containers.empty())
                PlaceFinger(holder->containers.front()->transform().localPosition() -
                            engine::Vector3::up() * 1.5f + engine::Vector3::left() * 0.2f);
            LabRender::SetText(txt.get(), "SWIPE RIGHT");
            dragTapTutorial = true;
            LabAnim::SetBool(animFinger.get(), "swipeRL", true);
            LabAnim::Play(animFinger.get(), "SwipeR");
            break;
        case Tutorial::SwipeLeftNeuSkin:
            if (CameraScroll::scr) {
                // This position is already in screen space, so it skips the camera projection that
                // PlaceFinger does. The offset scales with mulY: at 0.5 the hand sits 140 below
                // instead of 280.
                engine::Vector3 p = CameraScroll::scr->ScreenPosition();
                p.y -= 280.0f * ::Settings::mulY;
                PlaceFingerOnScreen(p);
            }
            LabRender::SetText(txt.get(), "SWIPE LEFT");
            LabAnim::Play(arrow.get(), "Arrow");
            LabAnim::SetBool(animFinger.get(), "swipeL", true);
            LabAnim::Play(animFinger.get(), "SwipeL");
            break;
        default:
            break;
    }
}

void TutorialScript::Update() {
    engine::CanvasGroup* group = cg.get();
    // A fade armed while there is no canvas group stays pending.
    if (!fade || !group) return;
    const float target = fadeIn ? 1.0f : 0.0f;
    // At 6 per second a full fade takes about 0.17 s; a frame of 0.02 s moves alpha by 0.12.
    const float alpha =
        engine::Mathf::MoveTowards(LabRender::Alpha(group), target, 6.0f * engine::Time::deltaTime());
    LabRender::SetAlpha(group, alpha);
    // MoveTowards stops on the target instead of passing it, so the exact comparison can end the
    // fade.
    if (alpha == target) fade = false;
}

}  // namespace GenoSprint
