/*
 * Follows the live virtual camera and writes its state to this object's transform and, if present,
 * its Camera. Each applied state is also kept as the last output, from which the next change of
 * live camera starts its blend.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"

namespace engine {

namespace {

CameraState Blend(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = Vector3::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.lens.fieldOfView = Mathf::LerpUnclamped(a.lens.fieldOfView, b.lens.fieldOfView, t);
    s.lens.nearClipPlane = Mathf::LerpUnclamped(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    s.lens.farClipPlane = Mathf::LerpUnclamped(a.lens.farClipPlane, b.lens.farClipPlane, t);
    return s;
}

}  // namespace

void CameraBrain::ManualUpdate() {
    VirtualCamera* live = VirtualCamera::Active();
    // With no live camera the last placement stays as it is.
    if (!live) return;
    if (live != live_.get()) {
        // Cuts when nothing has been applied yet or the previous camera is gone.
        const bool blend = hasOutput_ && live_ && defaultBlend > 0.0f;
        live_ = Ref<VirtualCamera>(live);
        // Starting from the last output, even one that was half blended, avoids a jump when a
        // blend is interrupted.
        blendFrom_ = output_;
        blendElapsed_ = 0.0f;
        blendDuration_ = blend ? defaultBlend : 0.0f;
    } else if (isBlending()) {
        blendElapsed_ += Time::deltaTime();
    }
    CameraState target = live->UpdateState();
    // isBlending implies a duration above zero, so the division holds. After 1 of 2 seconds the
    // weight is 0.5.
    if (isBlending())
        target = Blend(blendFrom_, target, Mathf::SmoothStep(0.0f, 1.0f, blendElapsed_ / blendDuration_));
    Apply(target);
}

void CameraBrain::Apply(const CameraState& s) {
    output_ = s;
    hasOutput_ = true;
    transform().SetPositionAndRotation(s.position, s.rotation);
    if (Camera* camera = gameObject().GetComponent<Camera>()) {
        camera->fieldOfView = s.lens.fieldOfView;
        camera->nearClipPlane = s.lens.nearClipPlane;
        camera->farClipPlane = s.lens.farClipPlane;
    }
}

}  // namespace engine
