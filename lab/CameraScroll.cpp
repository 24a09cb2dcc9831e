/*
 * Turns pointer presses into page changes and eases the rig toward the page position chosen by the
 * static index. StartPress opens a drag and suspends snapping; while it lasts, Update measures the
 * pointer in InputStep, then pulls the rig in MoveDrag. A release may call Scroll, which moves
 * index, and hands the rig to SnapStep. SnapStep also runs while canMove is false, so a snap under
 * way still finishes.
 */
#include "lab/CameraScroll.h"

#include "core/Values.h"
#include "core/boot/Settings.h"
#include "lab/DinoCondition.h"
#include "lab/LabPlayer.h"
#include "lab/TutorialScript.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

void CameraScroll::Awake() {
    scr = this;
}

void CameraScroll::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void CameraScroll::Start() {
    canMove = true;
    isSnapping = true;
    // index survives from the previous scene, so it is fitted to this one's list: 5 with four
    // pages becomes 3. PagePosition indexes without a range check and relies on this.
    if (!snapVectors.empty())
        index = engine::Mathf::Clamp(index, 0, static_cast<int>(snapVectors.size()) - 1);
    if (DinoCondition::scr) DinoCondition::scr->CheckConditions();
    ArrowRule();
}

engine::Vector3 CameraScroll::PagePosition() const {
    if (snapVectors.empty()) return move ? move->position() : engine::Vector3{};
    return snapVectors[static_cast<std::size_t>(index)];
}

engine::Vector3 CameraScroll::ScreenPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Rect view = camera ? camera->pixelRect()
                                     : engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                                    static_cast<float>(engine::Screen::height()));
    return {view.center().x, view.center().y, 0.0f};
}

void CameraScroll::StartPress() {
    press = true;
    isSnapping = false;
    // All three start at the pointer, so the gap between xCurrent and xLerp holds no jump from an
    // earlier press.
    xStartPress = xCurrent = xLerp = engine::Input::mousePosition().x;
}

void CameraScroll::Update() {
    if (canMove) {
        InputStep();
        MoveDrag();
    }
    SnapStep();
}

static bool MayDrag(bool press) {
    return press && LabPlayer::scr && LabPlayer::scr->canRotate;
}

void CameraScroll::InputStep() {
    if (!MayDrag(press)) return;
    if (engine::Input::GetMouseButton(0)) {
        xCurrent = engine::Input::mousePosition().x;
        dist = xStartPress - xCurrent;
        // xLerp trails the pointer, so the gap measures recent speed rather than distance: at a
        // steady 500 pixels a second and lerpSpeed 5 it settles near 100. A long drag that comes
        // to rest before the release therefore turns no page.
        xLerp = engine::Mathf::Lerp(xLerp, xCurrent, lerpSpeed * engine::Time::deltaTime());
        lerpDist = xCurrent - xLerp;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        if (engine::Mathf::Abs(lerpDist) >= needDist / ::Settings::mulX) Scroll(lerpDist > 0.0f);
        isSnapping = true;
        press = false;
    }
}

void CameraScroll::MoveDrag() {
    engine::Transform* rig = move.get();
    if (!MayDrag(press) || !rig) return;
    engine::Vector3 target = PagePosition();
    // dist is positive for a drag to the left, which moves the rig right: 200 pixels at mulX 1
    // shift the target by 0.8.
    target.x += dist * dragSens * ::Settings::mulX;
    rig->SetPosition(
        engine::Vector3::Lerp(rig->position(), target, moveDragSpeed * engine::Time::deltaTime()));
}

void CameraScroll::SnapStep() {
    engine::Transform* rig = move.get();
    if (!isSnapping || !rig) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 page = PagePosition();
    engine::Vector3 p = engine::Vector3::Lerp(rig->position(), page, snapSpeed * dt);
    // Lerp closes just a share of the gap per frame; this constant 0.8 units a second at snapSpeed
    // 8 makes the rig arrive, so isSnapping can end.
    p = engine::Vector3::MoveTowards(p, page, snapSpeed / 10.0f * dt);
    rig->SetPosition(p);
    if ((p - page).sqrMagnitude() < 1e-10f) isSnapping = false;
}

void CameraScroll::Scroll(bool right) {
    const int pages = static_cast<int>(snapVectors.size());
    // A swipe to the right brings back the previous page. At either end index stays put, yet the
    // steps below still run and the rig snaps back.
    index = engine::Mathf::Clamp(right ? index - 1 : index + 1, 0, pages > 0 ? pages - 1 : 0);
    DinoCondition* conditions = DinoCondition::scr;
    if (conditions) conditions->CheckConditions();
    TutorialScript* tutorial = TutorialScript::scr;
    if (conditions && tutorial && conditions->GetNext() == index && conditions->tutonce)
        tutorial->StartTutorial(TutorialScript::Tutorial::None);
    if (StandardAssets::Values::currentLevel == 0 && tutorial) {
        if (index != 0)
            tutorial->StartTutorial(TutorialScript::Tutorial::None);
        else
            Invoke<&CameraScroll::SwipeHintAgain>(0.5f);
    }
    ArrowRule();
    isSnapping = true;
}

void CameraScroll::SwipeHintAgain() {
    if (TutorialScript::scr) TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::SwipeR);
}

void CameraScroll::ArrowRule() {
    const int last = static_cast<int>(snapVectors.size()) - 1;
    if (index == 0 && leftArrow) leftArrow->SetActive(false);
    if (index == last && rightArrow) rightArrow->SetActive(false);
    if (index > 0 && index < last) {
        if (leftArrow) leftArrow->SetActive(true);
        if (rightArrow) rightArrow->SetActive(true);
    }
}

}  // namespace GenoSprint
