#pragma once
// A camera looking along its transform's forward (+z, left-handed). Screen points are in pixels with the
// origin bottom left and z = distance in front of the camera in world units; viewport points are 0..1.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/object/GameObject.h"
#include "platform/render/Rect.h"
#include "platform/render/Registry.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    Camera() { Registry<Camera>::Add(this); }
    Camera(const Camera& other);
    ~Camera() override { Registry<Camera>::Remove(this); }

    // The enabled camera on an active object tagged "MainCamera" with the greatest depth (the earliest
    // created of equals); null when there is none.
    static Camera* main();
    static const std::vector<Camera*>& all() { return Registry<Camera>::all(); }
    // Field of view conversions, degrees; aspect = width / height.
    static float HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect);
    static float VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect);

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras draw in increasing depth
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Rect rect{0, 0, 1, 1};          // normalised viewport of the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    // Width / height of the viewport in pixels unless set explicitly.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a > 0.0f ? a : 0.0f; }
    void ResetAspect() { aspect_ = 0.0f; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the pixel (x, y; z is ignored).
    Ray ScreenPointToRay(Vector3 pixel) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Makes sure taps reach the colliders this camera shows.
    void OnEnable() override;

private:
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 HalfExtents() const;
    float aspect_ = 0.0f;  // 0: follow the viewport
    // worldToCameraMatrix() as last computed, for the placement of `viewOf_` at `viewVersion_`.
    mutable Matrix4x4 view_;
    mutable const Transform* viewOf_ = nullptr;
    mutable unsigned viewVersion_ = 0;
};

/// Whether a camera with this culling mask draws objects on the layer.
inline bool CullingMaskShows(std::uint32_t cullingMask, int layer) {
    return (cullingMask & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
}

}  // namespace engine
