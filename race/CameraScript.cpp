/*
 * Moves the race camera with the player's runner and adapts other cameras to the shape of the
 * screen. SetCamera copies one entry of cameraValues into currentValues through the shared scr
 * pointer, which Awake sets, and LateUpdate then hands the player's transform to Follow, which
 * reads that copy. The fitting classes fetch their cameras in Start and change a field of view, a
 * distance or a position there; CameraVirtualAndNormalFOV can also repeat its fit in Update.
 */
#include "race/CameraScript.h"

#include <algorithm>
#include <string>

#include "core/SA.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void CameraScript::Awake() {
    scr = this;
    tr = &transform();
}

void CameraScript::OnDestroy() {
    // A later camera may have taken over scr by now, and its registration must survive this one's
    // end.
    if (scr == this) scr = nullptr;
}

void CameraScript::SetCamera(CameraValues::CameraType type) {
    if (!scr) return;
    for (const CameraValues& v : scr->cameraValues)
        if (v.type == type) {
            scr->currentValues = v;
            return;
        }
}

void CameraScript::Start() {
    SetCamera(CameraValues::CameraType::Follow);
}

void CameraScript::LateUpdate() {
    if (PlayerScript* player = PlayerScript::scr) Follow(player->transform());
}

void CameraScript::Follow(const engine::Transform& target) {
    const engine::Vector3 at = target.position();
    const CameraValues& v = currentValues;
    // The percentage scales the offset as well as the runner's x: at 0.5, x 2 with offset 1 gives
    // 1.5, and at 0 the camera stays on x 0.
    const engine::Vector3 wanted((at.x + v.pos.x) * followPercentX, at.y + v.pos.y, at.z + v.pos.z);
    const engine::Quaternion facing = engine::Quaternion::Euler(v.rot);
    if (!v.lerp) {
        tr->SetPositionAndRotation(wanted, facing);
        return;
    }
    const float dt = engine::Time::deltaTime();
    // Capping the share at 1 keeps a long frame from overshooting: speed 5 over 0.5 s would give
    // 2.5.
    tr->SetPositionAndRotation(
        engine::Vector3::Lerp(tr->position(), wanted, std::min(1.0f, v.posSpeed * dt)),
        engine::Quaternion::Slerp(tr->rotation(), facing, std::min(1.0f, v.rotSpeed * dt)));
}

float CameraVirtualAndNormalFOV::FittedFieldOfView(float aspect, float horizontal, float referenceAspect) {
    // Only screens narrower than the reference change the result: with 0.5625, an aspect of 0.75
    // counts as 0.5625, while 0.5 stays 0.5 and widens the vertical view.
    const float a = aspect <= referenceAspect ? aspect : referenceAspect;
    return engine::Camera::HorizontalToVerticalFieldOfView(horizontal, a);
}

void CameraVirtualAndNormalFOV::Start() {
    if (isVirtualCamera) {
        virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
        FixFOVVirtualCam();
    } else {
        cam = gameObject().GetComponent<engine::Camera>();
        FixFOVNormalCam();
    }
}

void CameraVirtualAndNormalFOV::Update() {
    if (!updateInEditor) return;
    if (isVirtualCamera)
        FixFOVVirtualCam();
    else
        FixFOVNormalCam();
}

void CameraVirtualAndNormalFOV::FixFOVNormalCam() {
    if (engine::Camera* c = cam.get())
        c->fieldOfView = FittedFieldOfView(c->aspect(), defaultFOV, defaultAspect);
}

void CameraVirtualAndNormalFOV::FixFOVVirtualCam() {
    engine::Camera* c = cam.get() ? cam.get() : gameObject().GetComponent<engine::Camera>();
    engine::VirtualCamera* v = virtualCamera.get();
    const float aspect = c ? c->aspect() : defaultAspect;
    if (v) v->lens.fieldOfView = FittedFieldOfView(aspect, defaultFOV, defaultAspect);
}

void CameraScale::Start() {
    cam = gameObject().GetComponent<engine::Camera>();
    tr = &transform();
    const float factor = StandardAssets::SA::CameraScale();
    engine::Log::Info("CameraScale " + std::to_string(factor));
    if (fov) {
        if (engine::Camera* c = cam.get()) c->fieldOfView *= factor;
        return;
    }
    // A factor of 1.25 gives a shift of -1, one unit backwards.
    tr->SetPosition(tr->position() + tr->forward() * ForwardShift(factor));
}

void CamResolutionIndependent::Start() {
    virtualCamera = gameObject().GetComponent<engine::VirtualCamera>();
    transposer = gameObject().GetComponent<engine::FramingTransposer>();
    if (engine::FramingTransposer* t = transposer.get())
        t->cameraDistance *= StandardAssets::SA::CameraScale();
}

}  // namespace GenoSprint
