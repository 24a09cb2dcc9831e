#include "core/session/CameraScale.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"

namespace StandardAssets {

float CameraScaleFor(float aspect, int screenWidth, int screenHeight) {
    const float rounded = std::floor(aspect * 10.0f) / 10.0f;
    if (rounded > 0.5f) return 1.0f;
    // In double, so that screens of the reference proportion give exactly 1.
    return static_cast<float>(720.0 / screenWidth * screenHeight / 1280.0);
}

float MainCameraAspect() {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->aspect();
    return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

}  // namespace StandardAssets
