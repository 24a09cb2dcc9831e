#pragma once
// The kit's look for a dialog the platform draws itself, outside the game's canvases (the consent dialog,
// painted by the desktop's overlay and by the page): the colours of the kit's own dialog, its title
// ribbon and its buttons in the design in force, and the sizes of their layers, so that both front ends
// dress such a dialog like every panel of the kit.
#include <memory>

#include "platform/math/Color.h"

namespace engine {
class Font;
}

namespace StandardAssets {

/// A layered kit shape, bottom to top: the outline around it, the thickness under its face, a light strip
/// along its top edge and the face.
struct LayerColors {
    engine::Color outline, back, gloss, face;
};

struct PlatformDialogLook {
    engine::Color veil;  // over the screen behind the dialog
    LayerColors panel;
    LayerColors ribbon;  // the title's plate across the panel's top edge
    engine::Color title;
    engine::Color message, messageOutline;
    LayerColors positive;  // the main button, a kit button in the action colour
    engine::Color positiveLabel;
    engine::Color neutralPlate, neutralLabel;  // the other button, a see-through plate like "NO, THANKS"
    engine::Color shine;                       // the inner colour design's band across a button's upper face
    bool shineOn = false;
    float panelRadius = 56.0f;           // the face's corners, in reference pixels
    float buttonRadius = 45.0f;          // a button's corners, in reference pixels (at most half its height)
    std::shared_ptr<engine::Font> font;  // the kit's face; null while no kit is loaded (the fallback face)
};

/// Sizes of the layers, in reference pixels (as the kit's panels and buttons have them).
struct PlatformDialogLayers {
    static constexpr float kOutline = 12.0f;           // all round, half on each side
    static constexpr float kPanelThickness = 14.0f;    // the panel's back below its face
    static constexpr float kRibbonThickness = 10.0f;   // the ribbon's back below its face
    static constexpr float kGloss = 6.0f;              // the light strip over a face's top edge
    static constexpr float kButtonOutlineDrop = 4.0f;  // a button's outline sits this far below its face
    static constexpr float kButtonBackDrop = 7.5f;     // and its thickness this far
    static constexpr float kButtonFaceInset = 15.0f;   // a button's face is this much narrower and lower
};

/// The look in the design in force.
PlatformDialogLook CurrentPlatformDialogLook();

}  // namespace StandardAssets
