#pragma once
// Scene queries against the colliders of the running engine.
#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class Physics {
public:
    // Nearest collider the ray enters within maxDistance on the mask's layers. Colliders the ray starts
    // inside are not hit. Ties are settled the same way on every run.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask mask = LayerMask::All(), bool hitTriggers = true);
    // Replaces out with the active colliders on the mask's layers that reach into the sphere (triggers
    // included), in a fixed order.
    static void OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out,
                              LayerMask mask = LayerMask::All());
};

}  // namespace engine
