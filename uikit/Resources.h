#pragma once
// The design kit's lookups: the six-colour palette of every UIColors value (with the outline rule), corner
// radii per shape design, the icon per UIIcon, the font, the transparent image colour and the drop shadow of
// texts and icons. The live instance in the scene holds the fonts and the icon sets.
#include <array>
#include <memory>
#include <vector>

#include "core/config/DesignEnums.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/ui/Graphic.h"
#include "uikit/KitEnums.h"

namespace engine {
class Font;
class Sprite;
}  // namespace engine

namespace StandardAssets {

/// Six colours with fixed roles: 0 background (outline), 1 back (thickness), 2 front (face), 3 icon plates,
/// 4 gloss highlight, 5 the colour the glow pulses towards.
using Palette = std::array<engine::Color, 6>;

/// Palette entries by role.
enum PaletteEntry : int { kBackground = 0, kBack = 1, kFront = 2, kIconPlate = 3, kGloss = 4, kGlow = 5 };

/// A small bag of six numbers; corner radii (a..d), sizes and offsets.
struct DataBlock {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f;
};

class Resources : public engine::Behaviour {
public:
    /// The eleven icon sprites of one design version.
    struct Icons {
        std::shared_ptr<engine::Sprite> ad, shop, lock, settings, haptic, sound, back, restart, alert, x,
            timer;
    };

    static inline engine::SceneSingleton<Resources> scr;

    /// Index 0: every font but Valken; index 1: Valken.
    std::vector<std::shared_ptr<engine::Font>> fonts;
    /// The icon set of version Amur.
    Icons game;
    /// The icon sets of the other versions.
    Icons koala, viper, cat;

    void Awake() override { Init(); }
    void OnDestroy() override;
    void Init() { scr = this; }

    /// Refills the one shared palette array for this colour and returns it; the next call rewrites it.
    static Palette& GetColors(UIColors color);
    /// The shared array itself (what the last GetColors left in it).
    static Palette& colors();
    /// Corner radii: a background (outline), b back, c front, d icon plates.
    DataBlock GetShape(UIShapeDesign shape) const;
    /// The same radii without an instance: they follow the design settings alone.
    static DataBlock GetShapeForButton(UIShapeDesign shape);
    const std::shared_ptr<engine::Sprite>& GetIcon(UIIcon icon) const;
    /// The font for texts; null when no live instance exists.
    static std::shared_ptr<engine::Font> GetFont();
    static engine::Color GetTransparentImageColor();
    /// Disables the object's drop shadows and outlines and gives it a new drop shadow by the design settings.
    static void SetShadow(engine::GameObject& object, UIShadow shadow);

private:
    const Icons& IconsOfVersion() const;
};

/// Recolours groups of images from one palette.
class SetColor : public engine::Behaviour {
public:
    UIColors color = UIColors::blue;
    std::vector<engine::Ref<engine::Image>> background, back, front, icon, gloss;

    void Awake() override { SetColors(); }
    void Init() { SetColors(); }
    void SetColors() { SetColors(color); }
    void SetColors(UIColors c);

private:
    static void SetColorOfArray(std::vector<engine::Ref<engine::Image>>& images, const Palette& palette,
                                int index);
};

/// Tints its image with the configured transparent colour.
class TransparentImageColor : public engine::Behaviour {
public:
    engine::Ref<engine::Image> thisImage;
    void Start() override;
    void SetImageColor();
};

}  // namespace StandardAssets
