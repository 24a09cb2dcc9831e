#pragma once
// Small helpers the renderer's parts share: colour products and the screen's pixel projection.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace engine::gl {

inline Color Times(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// Screen-space UI is flat: depth is dropped, so an element tilted in its canvas (its corners in front of and
// behind the canvas plane by many pixels) is drawn whole rather than clipped at the depth range.
inline Matrix4x4 PixelOrtho(int width, int height) {
    Matrix4x4 m;
    m.at(0, 0) = 2.0f / static_cast<float>(width);
    m.at(1, 1) = 2.0f / static_cast<float>(height);
    m.at(2, 2) = 0.0f;
    m.at(0, 3) = -1.0f;
    m.at(1, 3) = -1.0f;
    return m;
}

}  // namespace engine::gl
