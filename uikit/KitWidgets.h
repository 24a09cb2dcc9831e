#pragma once
// Builds the kit's widgets as layer objects, the way the screens use them: a button's outline, thickness,
// face, icon plate and glyph, label, gloss and glow under one scaling transform; panels built by the layered
// shape builder; texts and icons that take the kit's font, case, icon and shadow. Colours, radii, sizes and
// fonts all come from the design settings when the components set themselves up, never from here.
#include <string>

#include "core/config/DesignEnums.h"
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"
#include "uikit/Buttons.h"
#include "uikit/KitEnums.h"
#include "uikit/UIShapeScript.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace StandardAssets {

/// What a screen asks of a kit button; the rest comes from the design.
struct ButtonStyle {
    UIButtonSize size = UIButtonSize::Medium;
    UIColors color = UIColors::blue;
    UIButtonHeight height = UIButtonHeight::def;
    UIIcon icon = UIIcon::None;
    bool iconOn = false;
    UIVFX vfx = UIVFX::none;
    bool transparent = false;
    std::string text;
    int fontSize = 40;
};

/// The live Resources instance with the kit's fonts and every version's icon set.
Resources& KitResources();

/// A kit button under `parent`: root (ButtonScript, ButtonClick) with its scaling transform as first child.
ButtonScript& KitButton(engine::GameObject& parent, const std::string& name, const ButtonStyle& style);

/// A text over its parent that takes the kit's font, upper case and shadow.
engine::Text& KitText(engine::GameObject& parent, const std::string& name, const std::string& text,
                      int fontSize, engine::Color color, UIShadow shadow = UIShadow::ShadowEnabled);

/// An image that shows the kit's icon (the version's set).
engine::Image& KitIcon(engine::GameObject& parent, const std::string& name, UIIcon icon, engine::Vector2 size,
                       engine::Color color);

/// The corner radius of a panel's face in the shape design in force.
float PanelRadius();

/// The shape style of a panel in a palette: outline, thickness, a light top strip and the face, rounded by
/// the shape design.
UIShapeScript::ShapeStyleSettings PanelStyle(engine::Vector2 size, UIColors color, float thickness = 14.0f);

/// Builds a layered shape (the shape builder's design-time steps) straight into `target`; the layers are
/// put under `target` and the builder itself is dropped, as when a built shape is stored with the scene.
void BakeShape(engine::GameObject& target, const UIShapeScript::ShapeStyleSettings& settings);

/// A panel object of the given size under `parent`, its layers baked from PanelStyle.
engine::GameObject& KitPanel(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                             UIColors color, float thickness = 14.0f);

/// Where the inner colour design's shine band sits on a face: a rounded band across the face's upper part,
/// its corners kept inside the face's own rounded outline (a face of `faceSize` whose corners have
/// `faceRadius`, fitted as the face draws them), so that no corner of it shows past a curved end.
struct ShineBand {
    engine::Vector2 position;  // centre, relative to the face's centre
    engine::Vector2 size;
    float radius = 0.0f;
};
ShineBand ShineBandOn(engine::Vector2 faceSize, float faceRadius);

/// Keeps a gloss band on its button's face: its alpha falls off towards the face's edges as it sweeps.
class GlossOnFace : public engine::Behaviour {
public:
    float halfWidth = 150.0f;
    float alpha = 0.45f;
    void LateUpdate() override;
};

}  // namespace StandardAssets
