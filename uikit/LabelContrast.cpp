/*
 * Chooses readable label colours and reports which text colour lands on which face. Palette
 * colours are first flattened to opaque faces, then compared by relative luminance, and white is
 * kept unless it reads too weakly. The role list runs the same selection as the widgets, so it
 * reflects the settings at the moment of the call and has to be requested again after a design
 * change.
 */
#include "uikit/LabelContrast.h"

#include <algorithm>
#include <cmath>

#include "core/Config.h"
#include "uikit/Gradients.h"
#include "uikit/Resources.h"
#include "uikit/VersionLook.h"

namespace StandardAssets {

namespace {

// Undoes the sRGB transfer curve, linear near black and a power above it, so that 0.5 becomes
// about 0.214. Clamping first keeps out-of-range channels from pushing luminance past 0..1.
float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// The shine band of the inner colour design: white at this alpha over the upper part of a face.
constexpr float kShineAlpha = 0.2f;

// A deep shade of a face's own hue, for labels where white would not read.
engine::Color DeepShadeOf(engine::Color face) {
    constexpr float kDepth = 0.3f;
    return {face.r * kDepth, face.g * kDepth, face.b * kDepth, 1.0f};
}

}  // namespace

// The lighter candidate is the harder one for a white label, so a label that passes here also
// passes on the unlit part of the face.
engine::Color LabelFace(UIColors color) {
    const engine::Color face = Resources::GetColors(color)[kFront];
    if (Config::DesignSettings.uiColorDesign != UIColorDesign::inner) return face;
    const engine::Color shone = Over(engine::Color::white().WithAlpha(kShineAlpha), face);
    return Luminance(shone) > Luminance(face) ? shone : face;
}

// White is tested against the large-text limit of 3, whatever the label's real size. Example
// without a shine: a grey face of 0.6 gives white about 2.85, so its deep shade of 0.18, at about
// 4.77, is taken. A tie goes to white.
engine::Color LabelColorOn(UIColors color) {
    const engine::Color face = LabelFace(color);
    const engine::Color white = engine::Color::white();
    if (ContrastRatio(white, face) >= RequiredContrast(24)) return white;
    const engine::Color deep = DeepShadeOf(Resources::GetColors(color)[kFront]);
    return ContrastRatio(deep, face) > ContrastRatio(white, face) ? deep : white;
}

namespace {

// A transparent plate on a panel's veil, at its lightest: the veil over a white screen.
engine::Color TextLinkPlate(const VersionLook& look) {
    // White behind the veil is the worst case for a white label: a black veil at 0.72 would still
    // let 0.28 of it through.
    const engine::Color veil = Resources::GetColors(look.panel)[kBackground].WithAlpha(kVeilAlpha);
    return Over(Resources::GetTransparentImageColor(), Over(veil, engine::Color::white()));
}

LabelRole OnFace(const char* name, UIColors color, int fontSize) {
    return {name, LabelColorOn(color), LabelFace(color), fontSize};
}

}  // namespace

// Taking the larger luminance as numerator makes the argument order irrelevant. Alpha is ignored,
// so see-through colours must go through Over first.
float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Over(engine::Color top, engine::Color bottom) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1.0f - a), top.g * a + bottom.g * (1.0f - a),
            top.b * a + bottom.b * (1.0f - a), 1.0f};
}

float RequiredContrast(int fontSize) {
    return fontSize >= 24 ? 3.0f : 4.5f;
}

// The choice is made against the bottom end of the sky alone; the role list pairs the same colour
// with the top end too.
engine::Color SkyTextColor() {
    UIGradient::SkyEnds sky{engine::Color::white(), engine::Color::white()};
    UIGradient::SkyColors(CurrentLook().sky, sky);
    const engine::Color deep = DeepShadeOf(Resources::GetColors(CurrentLook().panel)[kFront]);
    const engine::Color white = engine::Color::white();
    return ContrastRatio(deep, sky.bottom) > ContrastRatio(white, sky.bottom) ? deep : white;
}

std::vector<LabelRole> LabelRoles() {
    const VersionLook look = CurrentLook();
    const auto& endPanel = Config::GameSettings.EndPanel;
    UIGradient::SkyEnds sky{engine::Color::white(), engine::Color::white()};
    UIGradient::SkyColors(look.sky, sky);
    // Each entry copies its colours out of the shared palette before the next lookup overwrites
    // it.
    return {
        OnFace("main action", look.action, 44),
        OnFace("ad offer", UIColors::gold, 36),
        OnFace("panel caption", look.panel, 34),
        OnFace("accent plate", look.accent, 34),
        OnFace("toggle on", UIColors::green, 40),
        OnFace("toggle off", UIColors::red, 40),
        OnFace("headline won", endPanel.levelEndBarColorWin, 31),
        OnFace("headline lost", endPanel.levelEndBarColorLose, 31),
        OnFace("dial x2", UIColors::green, 40),
        OnFace("dial x3", UIColors::blue, 40),
        OnFace("dial x4", UIColors::purple, 40),
        OnFace("dial x5", UIColors::red, 40),
        {"list switch common", engine::Color::white(), Resources::GetColors(kListSwitchCommon)[kBack], 30},
        {"list switch epic", engine::Color::white(), Resources::GetColors(kListSwitchEpic)[kBack], 30},
        {"version line", SkyTextColor(), sky.bottom, 22},
        {"sky text", SkyTextColor(), sky.top, 34},
        {"text link", engine::Color::white(), TextLinkPlate(look), 34},
    };
}

}  // namespace StandardAssets
