/*
 * Converts points between world, viewport and screen space, and picks the main camera. World
 * points pass through the view matrix and are divided by HalfExtents to become viewport points,
 * which pixelRect then scales to pixels; the way back undoes the same steps. The view matrix is
 * cached per transform version, while the projection is worked out on every call, so changes to
 * the public fields take effect at once.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/runtime/Screen.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {
constexpr NameHash kMainCameraTag = HashName("MainCamera");
}

// The copy has to register itself, since the default constructor's Add does not run for it. The
// cached view is left out, so viewOf_ starts null and the first request computes it.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      rect(other.rect),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      cullingMask(other.cullingMask),
      aspect_(other.aspect_) {
    Registry<Camera>::Add(this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : all())
        if (c->isActiveAndEnabled() && c->gameObject().CompareTag(kMainCameraTag) &&
            (!best || c->depth > best->depth))
            best = c;
    return best;
}

void Camera::OnEnable() {
    EventSystem::Get();
}

float Camera::HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect) {
    if (aspect <= 0.0f) return horizontalDegrees;
    return 2.0f * std::atan(std::tan(horizontalDegrees * Mathf::Deg2Rad * 0.5f) / aspect) * Mathf::Rad2Deg;
}

float Camera::VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect) {
    return 2.0f * std::atan(std::tan(verticalDegrees * Mathf::Deg2Rad * 0.5f) * aspect) * Mathf::Rad2Deg;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const {
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const {
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    float halfHeight = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const unsigned version = t.version();
    if (viewOf_ != &t || viewVersion_ != version) {
        // The transform's scale is left out, so scaling the camera object does not zoom the view.
        view_ = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
        viewOf_ = &t;
        viewVersion_ = version;
    }
    return view_;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    // Depth maps linearly to -1 at the near plane and +1 at the far one: with planes at 1 and 3, z
    // = 1 gives 1 - 2 = -1 and z = 3 gives 3 - 2 = 1. The two planes must differ.
    Matrix4x4 m;
    Vector2 half = HalfExtents();
    m.at(0, 0) = 1.0f / half.x;
    m.at(1, 1) = 1.0f / half.y;
    m.at(2, 2) = 2.0f / (farClipPlane - nearClipPlane);
    m.at(2, 3) = -(farClipPlane + nearClipPlane) / (farClipPlane - nearClipPlane);
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector2 half = HalfExtents();
    if (orthographic) return {0.5f + 0.5f * v.x / half.x, 0.5f + 0.5f * v.y / half.y, v.z};
    // A point on the camera plane has no projection; keep it far off screen instead of dividing by zero.
    float z = std::fabs(v.z) > 1e-6f ? v.z : (v.z < 0.0f ? -1e-6f : 1e-6f);
    // Returns v.z rather than the adjusted z, so a point behind the camera shows as a negative
    // depth.
    return {0.5f + 0.5f * v.x / (z * half.x), 0.5f + 0.5f * v.y / (z * half.y), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtents();
    // Viewport 0..1 becomes -1..1 and then a sideways offset. Perspective multiplies that by the
    // depth, so at z = 0 every viewport point lands on the camera itself.
    float sx = (viewport.x * 2.0f - 1.0f) * half.x, sy = (viewport.y * 2.0f - 1.0f) * half.y;
    Vector3 local =
        orthographic ? Vector3{sx, sy, viewport.z} : Vector3{sx * viewport.z, sy * viewport.z, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(origin, transform().forward());
    // Needs a non-zero nearClipPlane, as the origin would otherwise equal the camera position and
    // leave no direction.
    return Ray(origin, origin - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 pixel) const {
    return ViewportPointToRay(ScreenToViewportPoint(pixel));
}

}  // namespace engine
