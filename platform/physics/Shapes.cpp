/*
 * Builds world-space collision shapes from a matrix and local sizes, and tests them for overlap
 * and against rays. There are two kinds: a box with a centre, unit axes and half extents, and a
 * capsule stored as a segment with a radius, of which a sphere is the case with both ends equal.
 * The Make functions also store bounds, which Overlap checks first before it picks the exact test
 * for the two kinds. Distances are compared squared where possible, and volumes that just touch
 * count as overlapping.
 */
#include "platform/physics/Shapes.h"

#include <cmath>
#include <limits>

namespace engine::shapes {
namespace {

// Applied to squared lengths: segments shorter than about 0.001 count as points, and unit axes
// less than about 0.001 radians apart count as parallel.
constexpr float kParallel = 1e-6f;

Vector3 Column(const Matrix4x4& m, int c) {
    // The matrix is stored column by column, four floats each, so column 2 starts at element 8;
    // the fourth float is left out.
    const float* column = m.m + 4 * static_cast<std::ptrdiff_t>(c);
    return {column[0], column[1], column[2]};
}

float Get(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Aabb BoxBounds(const Shape& s) {
    // Each axis adds its absolute share to each world direction. A box with half extents of 1
    // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x and z, and still 1 along y.
    Vector3 extent = Abs(s.axis[0]) * s.half.x + Abs(s.axis[1]) * s.half.y + Abs(s.axis[2]) * s.half.z;
    return {s.centre - extent, s.centre + extent};
}

Aabb CapsuleBounds(const Shape& s) {
    Vector3 r{s.radius, s.radius, s.radius};
    return {Vector3::Min(s.a, s.b) - r, Vector3::Max(s.a, s.b) + r};
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A sphere has a segment of no length; returning here avoids dividing zero by zero.
    if (len2 <= 0.0f) return a;
    // Held to 0..1 so the point stays on the segment: from (0,0,0) to (4,0,0), a point at (6,3,0)
    // gives 24 / 16 = 1.5, which becomes 1, the far end.
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

Vector3 ClosestOnBox(const Shape& box, Vector3 p) {
    Vector3 d = p - box.centre;
    Vector3 q = box.centre;
    for (int i = 0; i < 3; ++i) {
        float h = Get(box.half, i);
        // Clamps the offset along each box axis separately, which needs unit axes at right angles.
        // A point inside the box comes back as itself, at distance zero.
        q += box.axis[i] * Mathf::Clamp(Vector3::Dot(d, box.axis[i]), -h, h);
    }
    return q;
}

// Squared distance between segments p1-q1 and p2-q2 (closest points of both).
float SegmentSegmentDistance2(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kParallel && e <= kParallel) return r.sqrMagnitude();
    if (a <= kParallel) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kParallel) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // The denominator shrinks to zero as the segments become parallel. Any start on the
            // first one then serves, so s is 0 and t follows from it.
            s = denom > kParallel ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t falls outside the second segment it is fixed at that end, and s is worked out
            // again for it. For (0,0,0)-(2,0,0) and (5,1,0)-(5,3,0), t comes out as -0.5 and is
            // set to 0, s is held at 1, and the squared distance is 9 + 1 = 10.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

// Alternating projection between the segment and the box; both are convex, so the pair of points
// converges to the closest pair (or a common point when they meet).
float SegmentBoxDistance2(Vector3 a, Vector3 b, const Shape& box) {
    Vector3 p = ClosestOnSegment(box.centre, a, b);
    Vector3 q = ClosestOnBox(box, p);
    for (int i = 0; i < 16; ++i) {
        Vector3 np = ClosestOnSegment(q, a, b);
        Vector3 nq = ClosestOnBox(box, np);
        // Stops once neither point moves by more than about a millionth of a unit; the round limit
        // bounds the cost when progress is slow.
        bool settled = (np - p).sqrMagnitude() < 1e-12f && (nq - q).sqrMagnitude() < 1e-12f;
        p = np;
        q = nq;
        if (settled) break;
    }
    return (p - q).sqrMagnitude();
}

// Half the length of the box's shadow on the axis, times the length of the axis.
float ProjectedRadius(const Shape& box, Vector3 axis) {
    return box.half.x * std::fabs(Vector3::Dot(box.axis[0], axis)) +
           box.half.y * std::fabs(Vector3::Dot(box.axis[1], axis)) +
           box.half.z * std::fabs(Vector3::Dot(box.axis[2], axis));
}

bool SeparatedOn(const Shape& s, const Shape& t, Vector3 axis) {
    if (axis.sqrMagnitude() < kParallel) return false;  // parallel edges: covered by the face axes
    float distance = std::fabs(Vector3::Dot(t.centre - s.centre, axis));
    // The centre distance and both radii grow alike with the axis length, so cross products can be
    // used without normalizing them.
    return distance > ProjectedRadius(s, axis) + ProjectedRadius(t, axis);
}

bool BoxesOverlap(const Shape& s, const Shape& t) {
    // Two boxes are apart exactly when one of 15 directions separates them: three face axes of
    // each and the nine cross products of their edges. The face axes need no cross product and are
    // tried first.
    for (int i = 0; i < 3; ++i)
        if (SeparatedOn(s, t, s.axis[i]) || SeparatedOn(s, t, t.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (SeparatedOn(s, t, Vector3::Cross(s.axis[i], t.axis[j]))) return false;
    return true;
}

bool RaySphere(const Ray& ray, Vector3 centre, float radius, float& t) {
    Vector3 m = ray.origin - centre;
    float b = Vector3::Dot(m, ray.direction);
    float c = m.sqrMagnitude() - radius * radius;
    // Starts outside and heads away, so it cannot enter.
    if (c > 0.0f && b > 0.0f) return false;
    float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The nearer root of t*t + 2*b*t + c = 0, which holds for a unit direction only. From 5 units
    // away towards a sphere of radius 1, b is -5 and c is 24, so t is 5 - 1 = 4. A start inside
    // makes it negative and is turned down.
    t = -b - std::sqrt(disc);
    return t >= 0.0f;
}

bool RayBox(const Shape& box, const Ray& ray, float maxDistance, RayHit& hit) {
    Vector3 rel = ray.origin - box.centre;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    Vector3 normal;
    // Treats the box as three slabs and keeps the latest entry and the earliest exit; the ray hits
    // only while entry does not pass exit. With half extent 1, origin -5 and direction 1 along an
    // axis, the slab spans 4 to 6.
    for (int i = 0; i < 3; ++i) {
        float o = Vector3::Dot(rel, box.axis[i]);
        float d = Vector3::Dot(ray.direction, box.axis[i]);
        float h = Get(box.half, i);
        // The ray runs along this slab and the division would fail: it either stays between the
        // two faces throughout or misses.
        if (std::fabs(d) < 1e-12f) {
            if (std::fabs(o) > h) return false;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            // The face entered last is the one hit, and its normal points against the ray.
            normal = box.axis[i] * (d > 0.0f ? -1.0f : 1.0f);
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (tEnter < 0.0f || tEnter > maxDistance) return false;  // behind, inside, or too far
    hit.distance = tEnter;
    hit.normal = normal;
    return true;
}

bool RayCapsule(const Shape& cap, const Ray& ray, float maxDistance, RayHit& hit) {
    // A start inside must be ruled out before the end spheres are tried. From the middle of a long
    // capsule along its axis, the ray would otherwise enter the far sphere at a point inside the
    // capsule.
    if ((ray.origin - ClosestOnSegment(ray.origin, cap.a, cap.b)).sqrMagnitude() < cap.radius * cap.radius)
        return false;
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestNormal;
    auto consider = [&](float t, Vector3 axisPoint) {
        if (t < 0.0f || t >= best) return;
        best = t;
        bestNormal = (ray.GetPoint(t) - axisPoint).normalized();
    };
    Vector3 ab = cap.b - cap.a;
    float length = ab.magnitude();
    if (length > 0.0f) {
        Vector3 u = ab / length;
        Vector3 m = ray.origin - cap.a;
        // Removing the part along the axis turns the side of the capsule into a circle seen end
        // on, leaving a plain quadratic in t.
        Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        Vector3 mp = m - u * Vector3::Dot(m, u);
        float A = dp.sqrMagnitude(), B = Vector3::Dot(mp, dp),
              C = mp.sqrMagnitude() - cap.radius * cap.radius;
        float disc = B * B - A * C;
        // A ray along the axis leaves A near zero and can only meet the end spheres.
        if (A > 1e-12f && disc >= 0.0f) {
            float t = (-B - std::sqrt(disc)) / A;
            float s = Vector3::Dot(m + ray.direction * t, u);
            // The quadratic describes an endless cylinder, so entries beyond either end of the
            // segment are dropped and left to the spheres.
            if (s >= 0.0f && s <= length) consider(t, cap.a + u * s);
        }
    }
    float t = 0.0f;
    if (RaySphere(ray, cap.a, cap.radius, t)) consider(t, cap.a);
    if (RaySphere(ray, cap.b, cap.radius, t)) consider(t, cap.b);
    if (best > maxDistance) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    return true;
}

}  // namespace

Shape MakeBox(const Matrix4x4& world, Vector3 localCentre, Vector3 localSize) {
    Shape s;
    s.type = Shape::Type::Box;
    s.centre = world.MultiplyPoint3x4(localCentre);
    float half[3];
    for (int i = 0; i < 3; ++i) {
        Vector3 c = Column(world, i);
        float len = c.magnitude();
        // An axis scaled to zero has no direction; the shape keeps its default axis and gets a
        // half extent of zero.
        if (len > 0.0f) s.axis[i] = c / len;
        half[i] = std::fabs(Get(localSize, i)) * 0.5f * len;
    }
    s.half = {half[0], half[1], half[2]};
    s.bounds = BoxBounds(s);
    return s;
}

Shape MakeSphere(const Matrix4x4& world, Vector3 localCentre, float localRadius) {
    Shape s;
    s.type = Shape::Type::Capsule;
    s.centre = s.a = s.b = world.MultiplyPoint3x4(localCentre);
    // A sphere stays round under uneven scale by taking the largest: scales 1, 3 and 2 with radius
    // 0.5 give 1.5.
    float scale =
        std::max({Column(world, 0).magnitude(), Column(world, 1).magnitude(), Column(world, 2).magnitude()});
    s.radius = std::fabs(localRadius) * scale;
    s.bounds = CapsuleBounds(s);
    return s;
}

Shape MakeCapsule(const Matrix4x4& world, Vector3 localCentre, float localRadius, float localHeight,
                  int direction) {
    // A direction outside 0..2 falls back to the y axis.
    int d = direction < 0 || direction > 2 ? 1 : direction;
    Shape s;
    s.type = Shape::Type::Capsule;
    s.centre = world.MultiplyPoint3x4(localCentre);
    Vector3 along = Column(world, d);
    float alongScale = along.magnitude();
    float sideScale =
        std::max(Column(world, (d + 1) % 3).magnitude(), Column(world, (d + 2) % 3).magnitude());
    s.radius = std::fabs(localRadius) * sideScale;
    // The height includes both round ends. Height 2 with radius 0.5 leaves 0.5 on each side of the
    // centre; a height below twice the radius leaves none, and the capsule becomes a sphere.
    float halfSegment = std::max(0.0f, std::fabs(localHeight) * 0.5f * alongScale - s.radius);
    Vector3 axis = alongScale > 0.0f ? along / alongScale : Vector3::up();
    s.a = s.centre - axis * halfSegment;
    s.b = s.centre + axis * halfSegment;
    s.bounds = CapsuleBounds(s);
    return s;
}

bool Overlap(const Shape& s, const Shape& t) {
    if (!s.bounds.Overlaps(t.bounds)) return false;
    using T = Shape::Type;
    if (s.type == T::Box && t.type == T::Box) return BoxesOverlap(s, t);
    if (s.type == T::Capsule && t.type == T::Capsule) {
        float r = s.radius + t.radius;
        return SegmentSegmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
    }
    // The kinds differ at this point, so one is the capsule and the other the box, in whichever
    // order they came.
    const Shape& cap = s.type == T::Capsule ? s : t;
    const Shape& box = s.type == T::Box ? s : t;
    return SegmentBoxDistance2(cap.a, cap.b, box) <= cap.radius * cap.radius;
}

bool OverlapsSphere(const Shape& s, Vector3 centre, float radius) {
    Shape sphere;
    sphere.type = Shape::Type::Capsule;
    sphere.centre = sphere.a = sphere.b = centre;
    sphere.radius = radius;
    // Overlap looks at the bounds first, so they have to be filled in for this temporary shape
    // too.
    sphere.bounds = CapsuleBounds(sphere);
    return Overlap(s, sphere);
}

bool Raycast(const Shape& s, const Ray& ray, float maxDistance, RayHit& hit) {
    return s.type == Shape::Type::Box ? RayBox(s, ray, maxDistance, hit)
                                      : RayCapsule(s, ray, maxDistance, hit);
}

}  // namespace engine::shapes
