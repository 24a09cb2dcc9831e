#pragma once
// Virtual cameras: each describes where a camera should be (lens, follow and look-at targets, framing
// distance); the camera brain on the real camera takes the live one, the enabled virtual camera of highest
// priority (on equal priority the one enabled last), and drives the camera from it.
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/object/Component.h"
#include "platform/object/Transform.h"

namespace engine {

struct LensSettings {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;
};

struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;
};

// Keeps the camera at cameraDistance behind the follow target (plus trackedObjectOffset), along the
// virtual camera's own facing. Sits on the virtual camera's object.
class FramingTransposer : public Component {
public:
    float cameraDistance = 10.0f;
    Vector3 trackedObjectOffset;
};

class VirtualCamera : public Behaviour {
public:
    static constexpr int kDefaultPriority = 10;

    LensSettings lens;
    int priority = kDefaultPriority;
    Ref<Transform> follow;
    Ref<Transform> lookAt;

    // The framing component on the same object, or null.
    FramingTransposer* framing() const;

    // Places this virtual camera's object from its targets and returns the resulting state.
    CameraState UpdateState();

    // The live virtual camera, or null when none is enabled.
    static VirtualCamera* Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Ref<VirtualCamera>>& Enabled();
    static unsigned nextActivation_;
    unsigned activation_ = 0;
};

}  // namespace engine
