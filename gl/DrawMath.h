#pragma once
// Small helpers the renderer's parts share: colour products, the screen's pixel projection and the test
// whether an interface rectangle is in view.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Rect.h"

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

// Whether the rectangle in a graphic's local plane, grown by `margin` on each side, lies wholly outside the
// view of `toClip` (its local-to-clip transform): beside the screen, or (in the world) behind the camera or
// beyond its far plane. All four corners outside one of the view's planes, tested in clip space, where the
// tests hold for corners behind the camera too.
inline bool RectOutsideView(const Matrix4x4& toClip, const Rect& rect, float margin) {
    const float xs[2] = {rect.xMin() - margin, rect.xMax() + margin};
    const float ys[2] = {rect.yMin() - margin, rect.yMax() + margin};
    int left = 0, right = 0, below = 0, above = 0, before = 0, beyond = 0;
    for (float x : xs)
        for (float y : ys) {
            float clip[4];
            for (int r = 0; r < 4; ++r) clip[r] = toClip.at(r, 0) * x + toClip.at(r, 1) * y + toClip.at(r, 3);
            const float w = clip[3];
            left += clip[0] < -w;
            right += clip[0] > w;
            below += clip[1] < -w;
            above += clip[1] > w;
            before += clip[2] < -w;
            beyond += clip[2] > w;
        }
    return left == 4 || right == 4 || below == 4 || above == 4 || before == 4 || beyond == 4;
}

}  // namespace engine::gl
