#pragma once
// Round shadows on the ground under the bodies of the scene. A body is the outermost object that moves on
// its own (one with a rigid body or an animator) above a renderer: a runner with its parts, crown and
// marker is one body with one shadow, however many of its parts animate themselves.
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

class Renderer;
class Transform;

struct BlobShadow {
    static constexpr float kSpread = 1.2f;  // how far the shadow reaches, per half size of the footprint
    static constexpr float kLift = 0.06f;   // over the lowest point: above a treadmill belt a body stands in
    static constexpr float kAlpha = 0.42f;  // darkness at its middle

    const Transform* body = nullptr;
    Vector3 low, high;  // the box around everything the body draws

    // On the ground under the body: the lowest point of what it draws.
    Vector3 centre() const { return {(low.x + high.x) * 0.5f, low.y + kLift, (low.z + high.z) * 0.5f}; }
    // An oval a little wider than the body's footprint.
    float radiusX() const { return (high.x - low.x) * 0.5f * kSpread; }
    float radiusZ() const { return (high.z - low.z) * 0.5f * kSpread; }
};

// The body a renderer on `t` belongs to, or null when nothing above it moves on its own.
const Transform* MovingBody(const Transform& t);

// One shadow per body of the renderers that cast shadows and whose layer is in `cullingMask`, in the
// order the bodies first appear. `out` is cleared first (and keeps its capacity).
void GatherBlobShadows(const std::vector<Renderer*>& renderers, std::uint32_t cullingMask,
                       std::vector<BlobShadow>& out);

}  // namespace engine
