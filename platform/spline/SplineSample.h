#pragma once
// Control points of a track and the evaluated result at a relative position.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace Spline {
enum class Direction { Forward = 1, Backward = -1 };
inline Direction Opposite(Direction d) {
    return d == Direction::Forward ? Direction::Backward : Direction::Forward;
}
// Clamps a relative position to 0..1; a value that is not a number reads as 0.
inline double ClampPercent(double percent) {
    return percent >= 0.0 ? (percent <= 1.0 ? percent : 1.0) : 0.0;
}
}  // namespace Spline

struct SplinePoint {
    Vector3 position;
    Vector3 normal = Vector3::up();
    float size = 1.0f;
};

// A point on a track. percent is the relative position on the whole track (0 at the first control point,
// 1 at the last, point i at i / (point count - 1)).
struct SplineSample {
    Vector3 position;
    Vector3 forward = Vector3::forward();
    Vector3 up = Vector3::up();
    float size = 1.0f;
    double percent = 0.0;

    Vector3 right() const { return Vector3::Cross(up, forward); }
    Quaternion rotation() const { return Quaternion::LookRotation(forward, up); }
};

}  // namespace engine
