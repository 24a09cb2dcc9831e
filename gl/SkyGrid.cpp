#include "gl/SkyGrid.h"

#include <algorithm>

#include "gl/Shaders.h"
#include "platform/math/Vector3.h"

namespace engine::gl {

float SkyRayHeight(const Matrix4x4& inverseViewProjection, float x, float y) {
    const Vector3 nearPoint = inverseViewProjection.MultiplyPoint(Vector3(x, y, -1.0f));
    const Vector3 farPoint = inverseViewProjection.MultiplyPoint(Vector3(x, y, 1.0f));
    return (farPoint - nearPoint).normalized().y;
}

SkyRowRange SkyRowsToDraw(const Matrix4x4& inverseViewProjection) {
    // A little below the edge: the program's arithmetic differs from this in the last bits.
    constexpr float kEdge = shaders::kSkyFadeLow - 1e-3f;
    int lowest = shaders::kSkyRows, highest = -1;
    for (int line = 0; line <= shaders::kSkyRows; ++line) {
        const float y = static_cast<float>(line) / static_cast<float>(shaders::kSkyRows) * 2.0f - 1.0f;
        bool above = false;
        for (int column = 0; column <= shaders::kSkyColumns && !above; ++column) {
            const float x =
                static_cast<float>(column) / static_cast<float>(shaders::kSkyColumns) * 2.0f - 1.0f;
            above = SkyRayHeight(inverseViewProjection, x, y) > kEdge;
        }
        if (!above) continue;
        // The grid line is the top of the row below it and the bottom of the row above it.
        lowest = std::min(lowest, std::max(0, line - 1));
        highest = std::max(highest, std::min(shaders::kSkyRows - 1, line));
    }
    if (highest < lowest) return {};
    return {lowest, highest - lowest + 1};
}

}  // namespace engine::gl
