/*
 * Turns the screen's size or dpi into a canvas scale factor by the chosen mode. A screen size,
 * reference size or dpi of zero or less gives 1 where the mode uses it.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/runtime/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize:
            // At 144 dpi and 72 points per inch a canvas unit covers 2 pixels.
            return dpi > 0.0f ? dpi / physicalPointsPerInch : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f)
        return 1.0f;
    const float widthRatio = screenWidth / referenceResolution.x;
    const float heightRatio = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on the screen.
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // For 1600x600 against 800x600 the ratios are 2 and 1; match 0.5 averages the logs 1 and 0 to
    // 0.5, giving about 1.414.
    const float logAverage = Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), match);
    return std::exp2(logAverage);
}

float CanvasScaler::ComputedScaleFactor() const {
    return ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                          Screen::dpi());
}

}  // namespace engine
