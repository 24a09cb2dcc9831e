#pragma once
// The view volume of a camera as six planes taken from its view-projection matrix (OpenGL clip space), for
// skipping what cannot be on screen.
#include "platform/render/Bounds.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection) {
        // Each plane is the last row of the matrix plus or minus one of the first three.
        for (int axis = 0; axis < 3; ++axis)
            for (int side = 0; side < 2; ++side) {
                float* plane = planes_[axis * 2 + side];
                const float sign = side == 0 ? 1.0f : -1.0f;
                for (int col = 0; col < 4; ++col)
                    plane[col] = viewProjection.at(3, col) + sign * viewProjection.at(axis, col);
            }
    }

    // False only when the box lies wholly outside one of the planes (a box near a corner may still pass).
    bool Intersects(const Bounds& box) const {
        const Vector3 c = box.center, e = box.extents;
        for (const float* p : planes_) {
            const float reach = Abs(p[0]) * e.x + Abs(p[1]) * e.y + Abs(p[2]) * e.z;
            if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] + reach < 0.0f) return false;
        }
        return true;
    }

private:
    static float Abs(float v) { return v < 0.0f ? -v : v; }
    float planes_[6][4];
};

}  // namespace engine
