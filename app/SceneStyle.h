#pragma once
// The look of the game's own screens: palette colours, rounded buttons with a visible thickness, readable
// labels, and placement on the 720 x 1280 reference canvas. Scene builders call these; nothing here has
// behaviour beyond drawing, except PaletteButton, which lets the settings screen recolour its toggles.
#include <string>

#include "core/config/DesignEnums.h"
#include "core/screens/DesignButton.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {
class Button;
class RectTransform;
class RoundedImage;
class Text;
}  // namespace engine

namespace GenoSprint {

class MultiRV;

/// The entries of a palette the screens use: outline/deep shade, body under the face, face, highlight.
struct PaletteColors {
    engine::Color background;
    engine::Color back;
    engine::Color front;
    engine::Color gloss;
};
PaletteColors PaletteOf(StandardAssets::UIColors color);

/// Text colour on light and dark grounds.
inline const engine::Color kInk{0.13f, 0.16f, 0.24f, 1.0f};
inline const engine::Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};

/// Anchors a rect at one point of its parent (0..1 each axis), with the same pivot, offset and size in
/// reference units.
void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
void Stretch(engine::RectTransform& rect);
engine::GameObject& UiObject(const std::string& name, engine::GameObject& parent);

/// A bold label filling its object; it never catches taps.
engine::Text& StyledLabel(engine::Text& text, int fontSize, engine::Color color);

/// A rounded plate: a darker body showing `depth` units below the face. Returns the face.
engine::RoundedImage& Plate(engine::GameObject& go, StandardAssets::UIColors color, float radius,
                            float depth);

/// A design-kit-like button: rounded plate, label, palette colour that the settings screen may change.
class PaletteButton : public StandardAssets::DesignButton {
public:
    engine::Ref<engine::RoundedImage> face;
    engine::Ref<engine::Text> label;
    StandardAssets::UIColors color = StandardAssets::UIColors::blue;

    void SetColor(StandardAssets::UIColors c) override { color = c; }
    void SetText(const std::string& text) override;
    void Init() override;
};

/// A rounded button with a label, placed by the caller.
engine::Button& RoundedButton(const std::string& name, engine::GameObject& parent, const std::string& text,
                              StandardAssets::UIColors color);

/// The win panel's reward multiplier offer in the game's look: a dial behind the needle, a gold plate for the
/// offer, white captions and a quiet no-thanks link.
void StyleRewardOffer(MultiRV& offer);

}  // namespace GenoSprint
