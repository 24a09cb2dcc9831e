#pragma once
// World-space collision shapes and the geometric tests between them. A box is an oriented box; spheres
// and capsules are both a segment with a radius (a sphere's segment has zero length).
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"

namespace engine::shapes {

struct Aabb {
    Vector3 min;
    Vector3 max;
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    /// Overlap with depth on every axis: boxes that only touch do not count.
    bool Penetrates(const Aabb& o) const {
        return min.x < o.max.x && max.x > o.min.x && min.y < o.max.y && max.y > o.min.y && min.z < o.max.z &&
               max.z > o.min.z;
    }
    friend bool operator==(const Aabb& a, const Aabb& b) {
        return a.min.x == b.min.x && a.min.y == b.min.y && a.min.z == b.min.z && a.max.x == b.max.x &&
               a.max.y == b.max.y && a.max.z == b.max.z;
    }
};

struct Shape {
    enum class Type { Box, Capsule };
    Type type = Type::Box;
    // Box: centre, unit axes and half extents along them.
    Vector3 centre;
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;
    // Capsule: segment a-b and radius.
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    Aabb bounds;
};

// Builders from a local description under a local-to-world matrix (scale included).
Shape MakeBox(const Matrix4x4& world, Vector3 localCentre, Vector3 localSize);
Shape MakeSphere(const Matrix4x4& world, Vector3 localCentre, float localRadius);
// direction: 0 = x, 1 = y, 2 = z axis of the object.
Shape MakeCapsule(const Matrix4x4& world, Vector3 localCentre, float localRadius, float localHeight,
                  int direction);

bool Overlap(const Shape& s, const Shape& t);
// Whether the shape reaches into the sphere.
bool OverlapsSphere(const Shape& s, Vector3 centre, float radius);

struct RayHit {
    float distance = 0.0f;
    Vector3 normal;
};
// Nearest entry of the ray into the shape within maxDistance. A ray that starts inside hits nothing.
bool Raycast(const Shape& s, const Ray& ray, float maxDistance, RayHit& hit);

}  // namespace engine::shapes
