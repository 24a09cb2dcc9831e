#include "lab/TutorialScript.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Values.h"
#include "core/boot/Settings.h"
#include "lab/CameraScroll.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/DeltaScript.h"
#include "lab/LabAnim.h"
#include "lab/LabPlayer.h"
#include "lab/LabRender.h"
#include "lab/StartButton.h"
#include "lab/SyringScript.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

namespace {

std::optional<engine::Vector2> OnScreen(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return engine::Vector2{p.x, p.y};
}

// Where a tap lands on a thing: the middle of its hit box, which is what the pointer must be over.
engine::Vector3 HitCentre(const engine::Collider& box) {
    const auto& b = box.bounds();
    return (b.min + b.max) * 0.5f;
}

}  // namespace

bool TutorialScript::Showing() const {
    const engine::GameObject* finger = objFinger.get();
    return isActiveAndEnabled() && fadeIn && LabRender::Alpha(cg.get()) > 0.5f && finger &&
           finger->activeInHierarchy();
}

void TutorialScript::PlaceFinger(engine::Vector3 world) {
    if (const auto p = OnScreen(world)) PlaceFingerOnScreen({p->x, p->y, 0.0f});
}

void TutorialScript::PlaceFingerOnScreen(engine::Vector3 screen) {
    // A projection carries the depth in z; the hand lies on the screen plane, where the overlay draws.
    if (engine::Transform* finger = moveFinger.get()) finger->SetPosition({screen.x, screen.y, 0.0f});
    gestureFrom = gestureTo = {screen.x, screen.y};
}

// The first container of the carousel: the hand taps the middle of its hit box, where it is on the screen.
void TutorialScript::PointAtContainer() {
    ContainerHolder* holder = ContainerHolder::scr;
    if (!holder || holder->containers.empty()) return;
    ContainerScript* first = holder->containers.front();
    const engine::Collider* box = first->boxCollider.get();
    PlaceFinger(box ? HitCentre(*box) : first->transform().position());
    gesture = Gesture::Tap;
}

void TutorialScript::PointAtStartPad() {
    StartButton* pad = StartButton::scr;
    if (!pad) return;
    const engine::Collider* box = pad->col.get();
    PlaceFinger(box ? HitCentre(*box) : pad->transform().position());
    if (engine::Transform* finger = moveFinger.get())
        finger->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, -20.0f));
    gesture = Gesture::Tap;
}

// The drag hint's hand goes from the syringe to the dinosaur, rests, and starts again; both ends follow
// the syringe and the dinosaur while they move.
void TutorialScript::SweepDrag() {
    const SyringScript* syringe = SyringScript::scr;
    const LabPlayer* dinosaur = LabPlayer::scr;
    if (!syringe || !dinosaur) return;
    const auto from = OnScreen(syringe->transform().position());
    const auto to = OnScreen(dinosaur->transform().position() + engine::Vector3::up() * 0.5f);
    if (!from || !to) return;
    dragClock_ = std::fmod(dragClock_ + engine::Time::deltaTime(), kDragSweep + kDragRest);
    const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, std::min(1.0f, dragClock_ / kDragSweep));
    const engine::Vector2 at = *from + (*to - *from) * t;
    if (engine::Transform* finger = moveFinger.get()) finger->SetPosition({at.x, at.y, 0.0f});
    gestureFrom = *from;
    gestureTo = *to;
}

// The steering hint: the hand swings sideways across the middle of the screen under the runners (the
// course ahead is above them); the probe reports the swing as a drag from its left end to its right end.
void TutorialScript::PointAtSteering() {
    const float x = static_cast<float>(engine::Screen::width()) * 0.5f;
    PlaceFingerOnScreen({x, kSteerFingertip / ::Settings::mulY, 0.0f});
    const engine::Vector2 half{kSteerSwing / ::Settings::mulX, 0.0f};
    gesture = Gesture::Drag;
    gestureFrom = gestureFrom - half;
    gestureTo = gestureTo + half;
}

// The text stands high in the lab, above the dinosaurs; for the steering hint it moves down above the hand.
void TutorialScript::PlaceText(bool underTheRunners) {
    engine::Text* t = txt.get();
    engine::RectTransform* rect = t ? t->rectTransform() : nullptr;
    if (!rect) return;
    if (!labText_) labText_ = TextPlace{rect->anchorMin(), rect->anchorMax(), rect->anchoredPosition()};
    if (underTheRunners) {
        // On the screen, like the hand (the overlay's own rectangle is a point in the canvas's middle).
        rect->transform().SetPosition(
            {static_cast<float>(engine::Screen::width()) * 0.5f, kSteerText / ::Settings::mulY, 0.0f});
    } else {
        rect->SetAnchors(labText_->anchorMin, labText_->anchorMax);
        rect->SetAnchoredPosition(labText_->position);
    }
}

// The steering hint has done its work once the player drags sideways; a player who never steers keeps it
// until the finish.
void TutorialScript::WatchSteering() {
    if (currentTutorial != Tutorial::DragLR || !fadeIn) return;
    steered_ += std::fabs(DeltaScript::DeltaX());
    if (steered_ >= kSteerDragDone) StartTutorial(Tutorial::None);
}

void TutorialScript::StartTutorial(Tutorial tut) {
    currentTutorial = tut;
    // The overlay is put away when the race starts; the steering hint brings it back on the race's canvas.
    if (tut == Tutorial::DragLR) {
        if (engine::Transform* canvas = raceCanvas.get()) transform().SetParent(canvas, false);
        gameObject().SetActive(true);
    }
    if (tut == Tutorial::None || tut == Tutorial::SwipeL) {
        if (tut == Tutorial::None) {
            gesture = Gesture::None;
            fadeIn = false;
            fade = true;
            LabAnim::Play(arrow.get(), "Idle");
            for (const char* name : {"swipeRL", "drag", "swipeL"})
                LabAnim::SetBool(animFinger.get(), name, false);
        }
        return;
    }
    fadeIn = true;
    fade = true;
    // The start pad's step has no header of its own: the start hint under the pad says it.
    if (engine::Text* t = txt.get()) LabRender::SetActive(t, tut != Tutorial::TapContainer);
    PlaceText(tut == Tutorial::DragLR);
    if (engine::GameObject* finger = objFinger.get()) {
        finger->SetActive(true);
        // Each step starts from the hand at rest: no offset or scale left from the step before.
        finger->transform().SetLocalPosition(engine::Vector3::zero());
        finger->transform().SetLocalScale(engine::Vector3::one());
    }
    if (engine::Transform* holder = moveFinger.get()) holder->SetRotation(engine::Quaternion::identity());
    gesture = Gesture::None;
    switch (tut) {
        case Tutorial::TapContainer:
            PointAtStartPad();
            LabAnim::Play(animFinger.get(), "Tap");
            break;
        case Tutorial::Drag:
            dragClock_ = 0.0f;
            gesture = Gesture::Drag;
            SweepDrag();
            LabRender::SetText(txt.get(), "DRAG TO MOVE");
            LabAnim::Play(animFinger.get(), "Idle");
            LabAnim::SetBool(animFinger.get(), "drag", true);
            break;
        case Tutorial::DragLR:
            steered_ = 0.0f;
            PointAtSteering();
            LabRender::SetText(txt.get(), "DRAG TO MOVE");
            LabAnim::Play(animFinger.get(), "DragLR");
            break;
        case Tutorial::SwipeR:
            // What the player does here is tap the first container: the hand taps it where it is on the
            // screen, and the header says so.
            PointAtContainer();
            LabRender::SetText(txt.get(), "TAP THE DNA");
            dragTapTutorial = true;
            LabAnim::SetBool(animFinger.get(), "swipeRL", true);
            LabAnim::Play(animFinger.get(), "Tap");
            break;
        case Tutorial::SwipeLeftNeuSkin:
            if (CameraScroll::scr) {
                engine::Vector3 p = CameraScroll::scr->ScreenPosition();
                p.y -= 280.0f * ::Settings::mulY;
                PlaceFingerOnScreen(p);
                const engine::Vector2 half{kSwipeHalfWidth / ::Settings::mulX, 0.0f};
                gesture = Gesture::Drag;
                gestureFrom = gestureFrom + half;
                gestureTo = gestureTo - half;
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
    if (currentTutorial == Tutorial::Drag && gesture == Gesture::Drag) SweepDrag();
    WatchSteering();
    engine::CanvasGroup* group = cg.get();
    if (!fade || !group) return;
    const float target = fadeIn ? 1.0f : 0.0f;
    const float alpha =
        engine::Mathf::MoveTowards(LabRender::Alpha(group), target, 6.0f * engine::Time::deltaTime());
    LabRender::SetAlpha(group, alpha);
    if (alpha == target) fade = false;
}

}  // namespace GenoSprint
