#pragma once
// An axis-aligned box by centre and half size, for meshes and renderers.
#include "platform/math/Matrix4x4.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // The box around this box after the transformation.
    Bounds Transformed(const Matrix4x4& m) const {
        Bounds out{m.MultiplyPoint3x4(center), {}};
        for (int row = 0; row < 3; ++row) {
            float e = 0.0f;
            for (int col = 0; col < 3; ++col) {
                float a = m.at(row, col);
                e += (a < 0 ? -a : a) * (col == 0 ? extents.x : col == 1 ? extents.y : extents.z);
            }
            (row == 0 ? out.extents.x : row == 1 ? out.extents.y : out.extents.z) = e;
        }
        return out;
    }
};

}  // namespace engine
