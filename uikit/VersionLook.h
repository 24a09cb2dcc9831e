#pragma once
// The colours each design version dresses its screens in: the sky behind full screens and the palettes of
// panels, main actions and accents. Amur follows the classic blue and gold; Koala the eucalyptus forest
// (green panels, warm orange actions, a soft green sky); Viper the night (dark purple panels, neon green
// actions, a space sky); Cat a sunset (pink panels, orange actions, a beach sky).
#include "core/config/DesignEnums.h"
#include "uikit/Gradients.h"

namespace StandardAssets {

struct VersionLook {
    UIGradient::SkyColor sky;
    UIColors panel;   // panels and headers
    UIColors action;  // the main button of a screen
    UIColors accent;  // ribbons, highlights, the start hint
};

VersionLook LookOf(Version version);

/// The look of the version in force.
VersionLook CurrentLook();

}  // namespace StandardAssets
