#pragma once
// Scales a root canvas to the screen. Scale-with-screen-size blends the width and height ratios to the
// reference resolution on a logarithmic scale, so a match of 0.5 gives their geometric mean.
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    float scaleFactor = 1.0f;         // constant pixel size
    float referencePixelsPerUnit = 100.0f;
    float physicalPointsPerInch = 72.0f;  // constant physical size: one canvas unit per point

    // The factor for a screen of this many pixels.
    float ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const;
    // The factor for the current screen.
    float ComputedScaleFactor() const;
};

}  // namespace engine
