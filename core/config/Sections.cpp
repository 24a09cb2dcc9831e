/*
 * Splits one design preset into the UI design and the animation settings by copying members into
 * freshly constructed sections. Between them the two functions use up every preset member.
 */
#include "core/config/Sections.h"

namespace StandardAssets {

DesignSettingsSection DeriveDesignSettings(const DesignVersionSection& preset) {
    // A preset member not copied below would stay at its zero initialiser: buttonScaling would be
    // 0 instead of the preset's default 1.
    DesignSettingsSection design;
    design.uiShapeDesign = preset.uiShapeDesign;
    design.uiColorDesign = preset.uiColorDesign;
    design.uiOutline = preset.uiOutline;
    design.uiFont = preset.uiFont;
    design.transparentColor = preset.transparentColor;
    design.uiEndPanelDesign = preset.uiEndPanelDesign;
    design.stagePointDesign = preset.stagePointDesign;
    design.version = preset.version;
    design.backgroundColor = preset.backgroundColor;
    design.textShadow = preset.textShadow;
    design.buttonScaling = preset.buttonScaling;
    design.sideScaling = preset.sideScaling;
    design.buttonBackground = preset.buttonBackground;
    return design;
}

AnimationSettingsSection DeriveAnimationSettings(const DesignVersionSection& preset) {
    AnimationSettingsSection animation;
    animation.animationPopupListActive = preset.animationPopupListActive;
    animation.animationStyle = preset.animationStyle;
    return animation;
}

}  // namespace StandardAssets
