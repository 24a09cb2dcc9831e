#pragma once
// The race camera that follows the player's runner at a fixed offset and angle, and three small fits of
// cameras to the screen's shape applied when they start.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Camera;
class FramingTransposer;
class VirtualCamera;
}  // namespace engine

namespace GenoSprint {

class CameraScript : public engine::Behaviour {
public:
    struct CameraValues {
        enum class CameraType : int { None = 0, Lab = 1, Start = 2, Follow = 3, End = 4 };
        CameraType type = CameraType::None;
        engine::Vector3 pos;
        engine::Vector3 rot;
        float posSpeed = 0.0f;
        float rotSpeed = 0.0f;
        bool lerp = false;
    };

    static inline engine::SceneSingleton<CameraScript> scr;
    engine::Transform* tr = nullptr;
    CameraValues currentValues;
    float followPercentX = 0.0f;
    std::vector<CameraValues> cameraValues;

    /// Makes the first setting of that type the current one; without one the current setting stays.
    static void SetCamera(CameraValues::CameraType type);
    void Follow(const engine::Transform& target);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

class CameraVirtualAndNormalFOV : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    bool isVirtualCamera = false;
    bool updateInEditor = false;
    float defaultFOV = 35.98339f;
    float defaultAspect = 0.5625f;

    /// The vertical field of view that keeps the horizontal view of defaultFOV at the given aspect.
    static float FittedFieldOfView(float aspect, float defaultFOV, float defaultAspect);
    void FixFOVNormalCam();
    void FixFOVVirtualCam();

    void Start() override;
    void Update() override;
};

class CameraScale : public engine::Behaviour {
public:
    bool fov = false;
    engine::Ref<engine::Camera> cam;
    engine::Transform* tr = nullptr;

    /// How far the camera moves along its forward direction for a screen-shape factor.
    static float ForwardShift(float factor) { return (factor - 1.0f) * -4.0f; }
    void Start() override;
};

class CamResolutionIndependent : public engine::Behaviour {
public:
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::FramingTransposer> transposer;
    bool isVanCam = false;

    void Start() override;
};

}  // namespace GenoSprint
