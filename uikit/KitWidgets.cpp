/*
 * Assembles buttons, panels, texts and icons as trees of UI objects whose radii and colours follow
 * the design settings. A button is a stack of layers handed to a ButtonScript; once its Init has
 * run, the resulting sizes are read back to fit the frame, shine, gloss and glyph. Panels take
 * another path: a style is filled from the palette, a temporary shape builder turns it into
 * layers, and just those layers are kept. A live Resources object has to exist before icons are
 * built, since their sprites come from it.
 */
#include "uikit/KitWidgets.h"

#include <algorithm>
#include <cmath>

#include "core/Config.h"
#include "platform/content/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/DesignTime.h"
#include "uikit/IconArt.h"
#include "uikit/KitFonts.h"
#include "uikit/TextWidgets.h"

namespace StandardAssets {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Where the layers of a button sit relative to its face (the face is centred on the button).
constexpr float kBackgroundDrop = 4.0f;
constexpr float kBackDrop = 7.5f;
constexpr float kIconPlateSize = 60.0f;
constexpr float kIconGlyphSize = 46.0f;
constexpr float kGlossWidth = 34.0f;

GameObject& Layer(const char* name, GameObject& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::CreateObject(name, &parent.transform());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect.gameObject();
}

// raycastTarget is set explicitly so that decorative layers stacked over the face do not take its
// taps; KitButton passes true for the front plate alone.
engine::RoundedImage& Plate(GameObject& go, bool catchesTaps) {
    auto& image = go.AddComponent<engine::RoundedImage>();
    image.raycastTarget = catchesTaps;
    return image;
}

}  // namespace

// Canvas panels and the platform-drawn dialog both take this value, so their corners agree. The
// round design, like a value without a case, gets 56.
float PanelRadius() {
    switch (Config::DesignSettings.uiShapeDesign) {
        case UIShapeDesign::rounded:
            return 36.0f;
        case UIShapeDesign::edge:
            return 14.0f;
        default:
            return 56.0f;
    }
}

Resources& KitResources() {
    // Function-local statics: the fonts and icon sets are loaded on the first call and kept for
    // the process. Later calls still create a new Resources object each time, but share what was
    // loaded; the resource folder is read on that first call alone.
    static const std::vector<std::shared_ptr<engine::Font>> fonts = LoadKitFonts(engine::Resources::root());
    static const Resources::Icons amur = IconSet(Version::Amur), koala = IconSet(Version::Koala),
                                  viper = IconSet(Version::Viper), cat = IconSet(Version::Cat);
    auto& resources = GameObject::Create("Resources").AddComponent<Resources>();
    resources.Init();
    resources.fonts = fonts;
    resources.game = amur;
    resources.koala = koala;
    resources.viper = viper;
    resources.cat = cat;
    return resources;
}

// Layers are created back to front: outline, thickness, face, shine, gloss, icon plate, label. The
// sizes written here are a starting layout that the code after Init adjusts.
ButtonScript& KitButton(GameObject& parent, const std::string& name, const ButtonStyle& style) {
    GameObject& root = Layer(name.c_str(), parent, {0.0f, 0.0f}, {320.0f, 90.0f});
    GameObject& scaling = Layer("Scaling", root, {0.0f, 0.0f}, {320.0f, 90.0f});
    GameObject& background = Layer("Background", scaling, {0.0f, -kBackgroundDrop}, {320.0f, 90.0f});
    Plate(background, false);
    GameObject& back = Layer("Back", scaling, {0.0f, -kBackDrop}, {305.0f, 75.0f});
    Plate(back, false);
    GameObject& front = Layer("Front", scaling, {0.0f, 0.0f}, {305.0f, 75.0f});
    Plate(front, true);
    auto& glow = front.AddComponent<vfxGlow>();
    glow.SetEnabled(false);

    // The inner colour design lights the upper part of a solid face.
    GameObject& shine = Layer("Shine", scaling, {0.0f, 18.0f}, {285.0f, 28.0f});
    engine::RoundedImage& shineImage = Plate(shine, false);
    shineImage.color = engine::Color::white().WithAlpha(0.2f);
    auto& shineMarker = shine.AddComponent<ButtonChild>();
    shineMarker.uiColorDesign = UIColorDesign::inner;
    shineMarker.solidFaceOnly = true;

    GameObject& gloss = Layer("Gloss", scaling, {0.0f, 0.0f}, {kGlossWidth, 60.0f});
    gloss.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -18.0f));
    Plate(gloss, false).color = engine::Color::white().WithAlpha(0.45f);
    auto& sweep = gloss.AddComponent<vfxGloss>();
    gloss.AddComponent<GlossOnFace>();
    gloss.SetActive(false);

    GameObject& plate = Layer("IconPlate", scaling, {-115.0f, 0.0f}, {kIconPlateSize, kIconPlateSize});
    Plate(plate, false);
    engine::Image& glyph =
        KitIcon(plate, "Icon", style.icon, {kIconGlyphSize, kIconGlyphSize}, engine::Color::white());

    engine::Text& label = KitText(scaling, "Label", style.text, style.fontSize, engine::Color::white(),
                                  UIShadow::ShadowEnabled);

    auto& script = root.AddComponent<ButtonScript>();
    Button& b = script.button;
    b.uiButtonSize = style.size;
    b.uiColor = style.color;
    b.uiVFX = style.vfx;
    b.iconOn = style.iconOn;
    b.uiIcon = style.icon;
    b.transparentButton = style.transparent;
    b.iconBack = style.size != UIButtonSize::Round && style.size != UIButtonSize::SmallIcon;
    b.text = style.text;
    b.background = {&background};
    b.back = {&back};
    b.front = {&front};
    b.icon = {&plate};
    b.icons = {&glyph.gameObject()};
    b.buttonText = &label;
    b.vfxGloss = {&sweep};
    b.vfxGlow = {&glow};
    b.shapeDesign = Config::DesignSettings.uiShapeDesign;
    b.buttonHeight = style.height;
    // Init has to come after the assignments above, as it works from the style and layer
    // references they store, and before the fitting below, which reads sizes from the Button it
    // has set up.
    b.Init(script);

    // The frame of the whole button follows the size the design gave it.
    const Vector2 size{b.d.a, b.h.a};
    RectTransform::Of(root).SetSizeDelta(size);
    RectTransform::Of(scaling).SetSizeDelta(size);
    // The radius is read from the face after Init; if the face has no RoundedImage, the band is
    // fitted to square corners.
    auto* face = dynamic_cast<engine::RoundedImage*>(front.GetComponent<engine::Image>());
    const ShineBand band = ShineBandOn({b.d.c, b.h.b}, face != nullptr ? face->radius() : 0.0f);
    RectTransform::Of(shine).SetSizeDelta(band.size);
    RectTransform::Of(shine).SetAnchoredPosition(band.position);
    shineImage.SetRadius(band.radius);
    RectTransform::Of(gloss).SetSizeDelta({kGlossWidth, b.h.b - 10.0f});
    gloss.GetComponent<GlossOnFace>()->halfWidth = b.d.c * 0.5f;
    // These two sizes scale the glyph with the face instead of keeping the fixed 46 units: a
    // height of 75 gives 46.5, a height of 100 gives 62.
    if (style.size == UIButtonSize::Round || style.size == UIButtonSize::SmallIcon)
        RectTransform::Of(glyph.gameObject()).SetSizeDelta({b.h.b * 0.62f, b.h.b * 0.62f});
    root.AddComponent<ButtonClick>();
    return script;
}

engine::Text& KitText(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                      engine::Color color, UIShadow shadow) {
    RectTransform& rect = RectTransform::CreateObject(name, &parent.transform());
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});  // over the parent until the caller places it
    // With the anchors spread over the parent, the size delta is the difference from the parent's
    // size, so zero is an exact fit.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& t = rect.gameObject().AddComponent<engine::Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    t.verticalOverflow = engine::VerticalWrapMode::Overflow;
    t.raycastTarget = false;
    auto& script = rect.gameObject().AddComponent<TextScript>();
    script.textShadow = shadow;
    return t;
}

engine::Image& KitIcon(GameObject& parent, const std::string& name, UIIcon icon, Vector2 size,
                       engine::Color color) {
    GameObject& go = Layer(name.c_str(), parent, {0.0f, 0.0f}, size);
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    image.preserveAspect = true;
    // Without a live Resources object the image gets no sprite here, yet the IconScript still
    // records which icon was asked for.
    if (Resources::scr != nullptr) image.sprite = Resources::scr->GetIcon(icon);
    go.AddComponent<IconScript>().uiIcon = icon;
    return image;
}

// Worked example: a 305 by 75 face with radius 37.5 gets a band 27 high with radius 13.5. Its top
// is at 31.5, rise and room are both 18, reach is 0 and the inset is 24, so the band is 257 wide
// and centred 18 above the middle. With radius 0 the inset is the margin of 6, and the band is 293
// wide with square corners.
ShineBand ShineBandOn(Vector2 faceSize, float faceRadius) {
    constexpr float kMargin = 6.0f;  // between the band and the face's outline
    const float halfHeight = faceSize.y * 0.5f;
    const float r = std::clamp(faceRadius, 0.0f, std::min(faceSize.x, faceSize.y) * 0.5f);
    const float bandHeight = std::max(faceSize.y * 0.36f, 0.0f);
    const float bandRadius = std::min(bandHeight * 0.5f, std::max(r - kMargin, 0.0f));
    // The band's upper corner circle must lie inside the face's corner circle, shrunk by the margin: its
    // centre no further from the corner's centre than (r - margin - bandRadius).
    const float top = halfHeight - kMargin;
    const float rise = std::max((top - bandRadius) - (halfHeight - r), 0.0f);
    const float room = std::max(r - kMargin - bandRadius, 0.0f);
    // The inner maximum keeps a slightly negative difference, which rounding can produce, out of
    // the square root, where it would give NaN.
    const float reach = std::sqrt(std::max(room * room - rise * rise, 0.0f));
    const float inset = std::max(kMargin, r - bandRadius - reach);
    return {
        {0.0f, top - bandHeight * 0.5f}, {std::max(faceSize.x - 2.0f * inset, 0.0f), bandHeight}, bandRadius};
}

UIShapeScript::ShapeStyleSettings PanelStyle(Vector2 size, UIColors color, float thickness) {
    // Copied at once, because GetColors returns a shared palette that its next call overwrites.
    const Palette palette = Resources::GetColors(color);
    UIShapeScript::ShapeStyleSettings s;
    s.width = size.x;
    s.height = size.y;
    s.outlineWidth = 12.0f;
    s.outlineBackWidth = 0.0f;
    s.backHeight = thickness;
    s.topHeight = 6.0f;
    s.frontWidth = 0.0f;
    s.outlineColor = palette[kBackground];
    s.backColor = palette[kBack];
    s.topColor = palette[kGloss];
    s.frontColor = palette[kFront];
    s.uniform = true;
    s.cornerRadiusUniform = PanelRadius();
    return s;
}

// The finished layer group becomes the first child of target, ahead of the children already there.
// If the builder yields no group, target gains no layers.
void BakeShape(GameObject& target, const UIShapeScript::ShapeStyleSettings& settings) {
    GameObject& builder = RectTransform::CreateObject("ShapeBuilder", &target.transform()).gameObject();
    builder.SetActive(false);
    auto& shape = builder.AddComponent<UIShapeScript>();
    shape.element = settings;
    // The previous value is put back afterwards, so a bake started while design time is on leaves
    // it on.
    const bool wasDesignTime = DesignTime::active;
    DesignTime::active = true;
    shape.SpawnObjects();
    shape.SetShape();
    DesignTime::active = wasDesignTime;
    if (engine::Transform* group = shape.childGroup.get()) {
        // The group is moved out before the builder is destroyed, so that it does not go with it.
        // Passing false keeps its local placement under the new parent.
        group->SetParent(&target.transform(), false);
        group->SetAsFirstSibling();
        for (engine::Image* image : group->gameObject().GetComponentsInChildren<engine::Image>(true))
            image->raycastTarget = false;
    }
    GameObject::Destroy(builder);
}

GameObject& KitPanel(GameObject& parent, const std::string& name, Vector2 size, UIColors color,
                     float thickness) {
    GameObject& panel = Layer(name.c_str(), parent, {0.0f, 0.0f}, size);
    BakeShape(panel, PanelStyle(size, color, thickness));
    return panel;
}

// Alpha is full over the inner 60 percent of edge, then falls linearly to zero. With the default
// halfWidth of 150, edge is 116: alpha is 0.45 up to 69.6, 0.225 at 92.8 and 0 from 116 on.
void GlossOnFace::LateUpdate() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (image == nullptr || halfWidth <= 0.0f) return;
    const float x = std::fabs(transform().localPosition().x);
    // One band width is taken off so that the fade ends while the band is still short of the
    // outline; the minimum of 1 keeps the division below from hitting zero on very narrow faces.
    const float edge = std::max(halfWidth - kGlossWidth, 1.0f);
    image->color.a = alpha * std::clamp(1.0f - (x - edge * 0.6f) / (edge * 0.4f), 0.0f, 1.0f);
}

}  // namespace StandardAssets
