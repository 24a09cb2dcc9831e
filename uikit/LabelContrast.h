#pragma once
// How readable the kit's labels are on the faces they sit on: the contrast of two colours as a reader's eye
// weighs them (relative luminance, sRGB), and the label roles of the screens with the colours they take
// from the palette of the version and colour design in force. Small text needs 4.5:1; text of 24 units and
// more on the reference screen needs 3:1.
#include <string>
#include <vector>

#include "core/config/DesignEnums.h"
#include "platform/math/Color.h"

namespace StandardAssets {

/// The contrast ratio of two opaque colours, 1 (none) to 21 (black on white).
float ContrastRatio(engine::Color a, engine::Color b);

/// `top` laid over an opaque `bottom` by its alpha.
engine::Color Over(engine::Color top, engine::Color bottom);

/// The contrast a label of `fontSize` reference units needs.
float RequiredContrast(int fontSize);

/// One kind of label on one kind of face, in the design in force.
struct LabelRole {
    std::string name;
    engine::Color text;
    /// The face under the label, opaque; on the inner colour design the lighter of the face and the face
    /// under its shine band.
    engine::Color face;
    int fontSize = 40;
};

/// The face a label on a `color` element sits on, opaque: on the inner colour design the lighter of the
/// face and the face under its shine band.
engine::Color LabelFace(UIColors color);

/// The colour of a label on an element of palette `color`: white where white reads on its face, else the
/// palette's deep outline colour, whichever reads better.
engine::Color LabelColorOn(UIColors color);

/// The palettes of the lab's list switch knob (its thickness shade), under white names.
inline constexpr UIColors kListSwitchCommon = UIColors::blue;
inline constexpr UIColors kListSwitchEpic = UIColors::purple;

/// How much the veil behind a panel dims the screen (its colour is the panel palette's deep outline).
inline constexpr float kVeilAlpha = 0.72f;

/// Every label role of the screens, in the version and colour design in force.
std::vector<LabelRole> LabelRoles();

/// The colour of text straight on the version's sky (the version line, the loading screen's words).
engine::Color SkyTextColor();

}  // namespace StandardAssets
