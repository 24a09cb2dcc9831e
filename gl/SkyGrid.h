#pragma once
// The part of the sky's grid (shaders::kSkyColumns x kSkyRows cells over the screen) that must be drawn:
// where every view ray of a row points further down than the gradient's lower edge, the sky there is its
// bottom colour, which the camera's clear has put in already.
#include "platform/math/Matrix4x4.h"

namespace engine::gl {

// The height (direction's y) of the view ray through a point of the screen in normalised device
// coordinates, as the sky's program works it out.
float SkyRayHeight(const Matrix4x4& inverseViewProjection, float x, float y);

// Rows of cells counted from the bottom of the screen.
struct SkyRowRange {
    int first = 0;
    int count = 0;
};

// The rows from the lowest to the highest whose corners have a ray above the gradient's lower edge (every
// row when the view is upside down or worse; none when the whole view looks down past the edge).
SkyRowRange SkyRowsToDraw(const Matrix4x4& inverseViewProjection);

}  // namespace engine::gl
