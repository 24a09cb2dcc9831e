#pragma once
// Sits on the real camera's object and, after all per-frame updates, places it and sets its lens from the
// live virtual camera.
// A change of live camera blends over defaultBlend seconds of game time (ease in and out; 0 cuts).
#include "platform/camera/VirtualCamera.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    float defaultBlend = 2.0f;

    VirtualCamera* activeVirtualCamera() const { return live_.get(); }
    bool isBlending() const { return blendElapsed_ < blendDuration_; }
    // The lens last applied (the camera's vertical field of view).
    const LensSettings& lens() const { return output_.lens; }
    float fieldOfView() const { return output_.lens.fieldOfView; }
    const CameraState& state() const { return output_; }

    // Runs the brain at once; the engine calls it after all per-frame updates.
    void ManualUpdate();
    void LateUpdate() override { ManualUpdate(); }

private:
    void Apply(const CameraState& s);

    Ref<VirtualCamera> live_;
    CameraState output_;
    CameraState blendFrom_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    bool hasOutput_ = false;
};

}  // namespace engine
