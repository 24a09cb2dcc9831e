#pragma once
// The soft, lit look of the UI: the sky gradient behind a screen, gradient sprites for the faces of built
// shapes (shared through one process-wide table), and the gloss sweep and glow pulse of buttons.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"
#include "uikit/KitState.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Texture;
}  // namespace engine

namespace StandardAssets {

/// A colour gradient: colour keys and alpha keys at times 0..1, blended linearly between keys.
struct ColorGradient {
    struct ColorKey {
        engine::Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };
    std::vector<ColorKey> colorKeys{{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}};
    std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    engine::Color Evaluate(float t) const;
};

/// The screen background: a vertical two-colour sky from one of seven presets, laid out by the design's
/// backgroundColor.
class UIGradient : public engine::Behaviour {
public:
    enum class SkyColor : int { blue = 0, orange = 1, green = 2, purple = 3, red = 4, space = 5, beach = 6 };

    static inline UIGradient*& uiGradient = kitState.uiGradient;
    engine::Ref<engine::RawImage> img;
    std::shared_ptr<engine::Texture> backgroundTexture;
    engine::Color colorTop = engine::Color::white();
    engine::Color colorBottom = engine::Color::white();
    int qualitySize = 20;
    bool sky = true;
    SkyColor skyColor = SkyColor::blue;

    void Start() override { Refresh(); }
    void OnDestroy() override;
    void Refresh();

    /// The texture pixels, bottom first, for the current colours and the design's layout.
    std::vector<engine::Color> Pixels() const;

    struct SkyEnds {
        engine::Color top, bottom;
    };
    /// The two colours of a sky preset; false for a value outside the presets.
    static bool SkyColors(SkyColor preset, SkyEnds& out);

private:
    void SetSkyColor();
    void SetColor();
};

/// A one-pixel-wide gradient sprite for an image; instances with the same key share one sprite.
class UIGradientScript : public engine::Behaviour {
public:
    struct GenerateRandom {
        static constexpr const char* glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
        static constexpr int keyLength = 24;
        /// 24 random glyphs followed by the current UTC time as yyyy-MM-dd-HH-mm-ss.
        static std::string GenerateRandomKey();
    };

    /// The process-wide table from key to sprite.
    static std::map<std::string, std::shared_ptr<engine::Sprite>>& gradientTextures();

    engine::Ref<engine::Image> img;
    std::shared_ptr<engine::Texture> backgroundTexture;
    ColorGradient gradient;
    std::string uniqueID;
    bool setGradient = true;
    int quality = 100;
    std::shared_ptr<engine::Sprite> sprite;

    void Refresh();
    void Reset();
    /// Builds the sprite, or takes the one the table already holds under `uniqueID`.
    void Init();

private:
    void SetColor();
};

/// Sweeps a highlight across a button face, easing out, again and again.
class vfxGloss : public engine::Behaviour {
public:
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    engine::Ref<engine::Transform> tr;
    bool startAnimate = false;
    float scalar = 0.0f;

    void Start() override { tr = &transform(); }
    void SetStart(float xPos);
    void LateUpdate() override;
    /// One frame of the sweep.
    void Step(float dt);
};

/// Pulses a button face between two colours.
class vfxGlow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = engine::Color::white();
    bool startAnimate = false;
    bool animateUp = true;
    float scalar = 0.0f;

    void Awake() override;
    void Update() override;
    /// One frame of the pulse.
    void Step(float dt);
};

}  // namespace StandardAssets
