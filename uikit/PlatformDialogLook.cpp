/*
 * Gathers the current design's colours, radii and font into one value that a painter outside the
 * canvases can use without the kit's components. It is a snapshot: after a change of version or
 * design it has to be built again.
 */
#include "uikit/PlatformDialogLook.h"

#include "core/Config.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/Resources.h"
#include "uikit/VersionLook.h"

namespace StandardAssets {

namespace {

// Copies the four colours out, so the panel, ribbon and button sets stay distinct although
// GetColors reuses one palette for each lookup.
LayerColors LayersOf(UIColors color) {
    const Palette palette = Resources::GetColors(color);
    return {palette[kBackground], palette[kBack], palette[kGloss], palette[kFront]};
}

}  // namespace

PlatformDialogLook CurrentPlatformDialogLook() {
    const VersionLook look = CurrentLook();
    PlatformDialogLook d;
    d.panel = LayersOf(look.panel);
    // The veil of the kit's dialogs, a little lighter: the game's title behind it stays readable.
    d.veil = d.panel.outline.WithAlpha(kVeilAlpha * 0.8f);
    d.ribbon = LayersOf(look.accent);
    d.title = LabelColorOn(look.accent);
    d.message = engine::Color::white();
    d.messageOutline = d.panel.outline;
    d.positive = LayersOf(look.action);
    d.positiveLabel = LabelColorOn(look.action);
    d.neutralPlate = Resources::GetTransparentImageColor();
    d.neutralLabel = engine::Color::white();
    d.shine = engine::Color::white().WithAlpha(0.2f);
    d.shineOn = Config::DesignSettings.uiColorDesign == UIColorDesign::inner;
    d.panelRadius = PanelRadius();
    d.buttonRadius = Resources::GetShapeForButton(Config::DesignSettings.uiShapeDesign).c;
    d.font = Resources::GetFont();
    return d;
}

}  // namespace StandardAssets
