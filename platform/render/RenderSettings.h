#pragma once
// Scene-wide look: ambient light, fog and sky. Process-wide values that a scene's set-up writes;
// Reset() restores the defaults (tests, hosts starting over).
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    // Trilight colours (sky = ambientLight).
    static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    static inline float ambientIntensity = 1.0f;

    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;

    // The sky: drawn from the sky material when one is set (main colour at the top, Material::kBottomColor at
    // the horizon), otherwise as a gradient of these two colours.
    static inline std::shared_ptr<Material> skybox;
    static inline Color skyTopColor{0.40f, 0.62f, 0.90f, 1.0f};
    static inline Color skyBottomColor{0.85f, 0.92f, 1.00f, 1.0f};

    static void Reset();
};

}  // namespace engine
