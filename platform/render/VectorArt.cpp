/*
 * Turns a list of filled shapes into coverage values by way of signed distances. The builder
 * methods each fill in a Shape and hand it to Add, which works out its bounding box and appends
 * it. Rasterize samples the pixels through CoverageAt, which walks the shapes in the order they
 * were added, skips those whose box is out of reach and blends the rest by their Distance.
 */
#include "platform/render/VectorArt.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Measures against a box shrunk by the radius, then takes the radius off the result, which rounds
// the corners. With half (0.4, 0.2), radius 0.1 and p (0.5, 0), qx is 0.2 and qy is -0.1, so the
// distance is 0.2 - 0.1 = 0.1.
float BoxDistance(Vector2 p, Vector2 half, float radius) {
    // A radius above the shorter half side would leave nothing to shrink, so half (0.4, 0.2) caps
    // it at 0.2.
    radius = std::min(radius, std::min(half.x, half.y));
    const float qx = std::fabs(p.x) - half.x + radius, qy = std::fabs(p.y) - half.y + radius;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return std::min(std::max(qx, qy), 0.0f) + outside - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
    const float len2 = Dot(ba, ba);
    // h places the nearest point along the segment, 0 at a and 1 at b. A segment of no length uses
    // a, so such a capsule becomes a circle.
    const float h = len2 > 0.0f ? Mathf::Clamp01(Dot(pa, ba) / len2) : 0.0f;
    return Length({pa.x - ba.x * h, pa.y - ba.y * h});
}

// Even-odd inside test with the distance to the nearest edge.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    // Fewer than three corners enclose nothing, and the huge distance gives zero coverage.
    if (v.size() < 3) return 1e9f;
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, SegmentDistance(p, v[j], v[i]));
        // One strict and one non-strict side would differ, so both ends use the same test: a
        // corner shared by two edges is not counted twice, and a level edge never crosses, which
        // keeps the divisor below from being zero.
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

bool InArc(Vector2 d, float from, float to) {
    // atan2 gives -180 to 180 while an arc may be stated beyond that, so one full turn is tried
    // each way. For an arc of 200 to 300, -90 becomes 270 and is inside.
    float angle = std::atan2(d.y, d.x) / kDegrees;
    if (angle < from) angle += 360.0f;
    if (angle > to) angle -= 360.0f;
    return angle >= from && angle <= to;
}

// Distance to a ring arc: the band around the circle, closed with round caps at the arc ends.
float RingDistance(const VectorArt::Shape& s, Vector2 p) {
    const Vector2 d{p.x - s.a.x, p.y - s.a.y};
    const float half = s.width * 0.5f;
    // With radius 0.4 and width 0.1, a point 0.43 from the centre gives 0.03 - 0.05 = -0.02,
    // inside the band.
    if (s.arcTo - s.arcFrom >= 360.0f || InArc(d, s.arcFrom, s.arcTo))
        return std::fabs(Length(d) - s.radius) - half;
    float best = 1e9f;
    for (float angle : {s.arcFrom, s.arcTo}) {
        const Vector2 end{s.a.x + std::cos(angle * kDegrees) * s.radius,
                          s.a.y + std::sin(angle * kDegrees) * s.radius};
        best = std::min(best, Length({p.x - end.x, p.y - end.y}) - half);
    }
    return best;
}

}  // namespace

VectorArt& VectorArt::Circle(Vector2 centre, float radius, bool cut) {
    Shape s;
    s.kind = Kind::Circle;
    s.a = centre;
    s.radius = radius;
    s.cut = cut;
    return Add(std::move(s));
}

VectorArt& VectorArt::Ring(Vector2 centre, float radius, float thickness, float arcFrom, float arcTo,
                           bool cut) {
    Shape s;
    s.kind = Kind::Ring;
    s.a = centre;
    s.radius = radius;
    s.width = thickness;
    s.arcFrom = arcFrom;
    s.arcTo = arcTo;
    s.cut = cut;
    return Add(std::move(s));
}

VectorArt& VectorArt::Box(Vector2 centre, Vector2 halfSize, float cornerRadius, float rotation, bool cut) {
    Shape s;
    s.kind = Kind::Box;
    s.a = centre;
    s.b = halfSize;
    s.radius = cornerRadius;
    s.rotation = rotation;
    s.cut = cut;
    return Add(std::move(s));
}

VectorArt& VectorArt::Capsule(Vector2 from, Vector2 to, float radius, bool cut) {
    Shape s;
    s.kind = Kind::Capsule;
    s.a = from;
    s.b = to;
    s.radius = radius;
    s.cut = cut;
    return Add(std::move(s));
}

VectorArt& VectorArt::Polygon(std::vector<Vector2> points, bool cut) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    s.cut = cut;
    return Add(std::move(s));
}

VectorArt& VectorArt::Add(Shape s) {
    // The bounds may be too large but must not be too small, since CoverageAt drops shapes by
    // them. A ring reaches only half its width past the radius, so this is a little generous.
    float reach = s.radius + s.width;
    Vector2 lo = s.a, hi = s.a;
    switch (s.kind) {
        case Kind::Box:
            reach = std::sqrt(s.b.x * s.b.x + s.b.y * s.b.y);  // any rotation stays inside this circle
            break;
        case Kind::Capsule:
            lo = {std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y)};
            hi = {std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)};
            break;
        case Kind::Polygon:
            reach = 0.0f;
            // Starting from a real corner keeps the origin from stretching the box.
            lo = hi = s.points.empty() ? Vector2{} : s.points.front();
            for (const Vector2& p : s.points) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            break;
        default:
            break;
    }
    s.boundsMin = {lo.x - reach, lo.y - reach};
    s.boundsMax = {hi.x + reach, hi.y + reach};
    shapes_.push_back(std::move(s));
    return *this;
}

float VectorArt::Distance(const Shape& s, Vector2 p) {
    switch (s.kind) {
        case Kind::Circle:
            return Length({p.x - s.a.x, p.y - s.a.y}) - s.radius;
        case Kind::Ring:
            return RingDistance(s, p);
        case Kind::Box: {
            // Turning the point back by the rotation lets BoxDistance treat the box as upright.
            const float c = std::cos(-s.rotation * kDegrees), sn = std::sin(-s.rotation * kDegrees);
            const Vector2 d{p.x - s.a.x, p.y - s.a.y};
            return BoxDistance({d.x * c - d.y * sn, d.x * sn + d.y * c}, s.b, s.radius);
        }
        case Kind::Capsule:
            return SegmentDistance(p, s.a, s.b) - s.radius;
        case Kind::Polygon:
            return PolygonDistance(p, s.points);
    }
    return 1e9f;
}

float VectorArt::CoverageAt(Vector2 p, float pixel) const {
    float coverage = 0.0f;
    for (const Shape& s : shapes_) {
        if (p.x < s.boundsMin.x - pixel || p.y < s.boundsMin.y - pixel || p.x > s.boundsMax.x + pixel ||
            p.y > s.boundsMax.y + pixel)
            continue;  // no coverage from this shape, so nothing to add or cut
        // The edge blends over one pixel: distance 0 gives 0.5, half a pixel inside gives 1 and
        // half a pixel outside gives 0.
        const float c = Mathf::Clamp01(0.5f - Distance(s, p) / std::max(pixel, 1e-6f));
        // Taking the larger value keeps overlapping shapes from adding up. A cut with c at 0.75
        // leaves at most 0.25 of what was there.
        coverage = s.cut ? std::min(coverage, 1.0f - c) : std::max(coverage, c);
    }
    return coverage;
}

void VectorArt::Rasterize(int width, int height, std::vector<std::uint8_t>& coverage) const {
    width = std::max(width, 1);
    height = std::max(height, 1);
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The shorter side sets the blend width. A 200 x 100 raster uses 0.01, which is one pixel
    // vertically and two horizontally.
    const float pixel = 1.0f / static_cast<float>(std::min(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Vector2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
            coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(std::lround(CoverageAt(p, pixel) * 255.0f));
        }
}

}  // namespace engine
