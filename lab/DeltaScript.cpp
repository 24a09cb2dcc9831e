/*
 * Works out the pointer's drag delta once per frame, on the first call from Update, DeltaX or
 * DeltaY, and shares it through static fields.
 */
#include "lab/DeltaScript.h"

#include "core/boot/Settings.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"

namespace GenoSprint {

void DeltaScript::Awake() {
    // The first instance stays in charge; a later one switches itself off.
    if (scr && scr != this) {
        SetEnabled(false);
        return;
    }
    scr = this;
}

void DeltaScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void DeltaScript::Update() {
    SetDelta();
}

float DeltaScript::DeltaX() {
    if (scr) scr->SetDelta();
    return deltaX;
}

float DeltaScript::DeltaY() {
    if (scr) scr->SetDelta();
    return deltaY;
}

void DeltaScript::SetDelta() {
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == frameDone_ || !isActiveAndEnabled()) return;
    frameDone_ = frame;
    const engine::Vector3 p = engine::Input::mousePosition();
    // Restarting from the press point keeps the jump from the last release out of the delta.
    if (engine::Input::GetMouseButtonDown(0)) {
        lastPositionX = p.x;
        lastPositionY = p.y;
    }
    if (engine::Input::GetMouseButton(0)) {
        deltaX = p.x != lastPositionX ? (p.x - lastPositionX) * ::Settings::mulX * ::Settings::sens : 0.0f;
        lastPositionX = p.x;
        deltaY = p.y != lastPositionY ? (p.y - lastPositionY) * ::Settings::mulY * ::Settings::sens : 0.0f;
        lastPositionY = p.y;
    }
    // The deltas are static and would otherwise keep the last movement after the release.
    if (engine::Input::GetMouseButtonUp(0)) {
        deltaX = 0.0f;
        deltaY = 0.0f;
    }
}

}  // namespace GenoSprint
