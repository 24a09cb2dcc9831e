#include "hud/LevelHud.h"

#include <string>

#include "core/Config.h"
#include "core/config/EnumNames.h"
#include "core/session/SessionHooks.h"
#include "hud/LevelDisplay.h"
#include "hud/StageScript.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/Animations.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/Resources.h"
#include "uikit/TextWidgets.h"
#include "uikit/UIShapeScript.h"
#include "uikit/VersionLook.h"

namespace GenoSprint {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using StandardAssets::kMiddle;
using StandardAssets::kTop;
using StandardAssets::Place;
using StandardAssets::Resources;
using StandardAssets::UIColors;
using StandardAssets::Version;

// Where the HUD's rows sit below the top of the screen (centres) and how large they are. The top row of the
// lab's screen (the container list switch, the settings button) stays free.
constexpr Vector2 kLevelTextAt{0.0f, -170.0f};
constexpr Vector2 kLevelTextSize{250.0f, 70.0f};
// Clear of the level plate's outline, which reaches 6 below its box.
constexpr Vector2 kFillBarAt{0.0f, -264.0f};
constexpr Vector2 kFillBarSize{440.0f, 32.0f};
constexpr float kFillInset = 5.0f;
constexpr float kFillOutline = 5.0f;
constexpr Vector2 kStageRowAt{0.0f, -318.0f};
constexpr Vector2 kStageRowSize{660.0f, 50.0f};
constexpr float kStageSpacing = 52.0f;
// The end-of-level bar of the result panels.
constexpr Vector2 kLevelBarSize{720.0f, 150.0f};

constexpr Version kVersions[] = {Version::Amur, Version::Koala, Version::Viper, Version::Cat};

Color PaletteColor(UIColors color, StandardAssets::PaletteEntry entry) {
    return Resources::GetColors(color)[entry];
}

GameObject& RectObject(const std::string& name, GameObject& parent) {
    return RectTransform::CreateObject(name, &parent.transform()).gameObject();
}

// A rounded image stretched over its parent, `inset` inside its edges (negative: outside them).
engine::RoundedImage& InsetPlate(const std::string& name, GameObject& parent, float inset, Color color) {
    GameObject& go = StandardAssets::UiObject(name, parent);
    RectTransform& rect = RectTransform::Of(go);
    rect.SetOffsetMin({inset, inset});
    rect.SetOffsetMax({-inset, -inset});
    auto& image = go.AddComponent<engine::RoundedImage>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// [SECTION] level text

// "LEVEL n" on a plate in the version's panel colour; each version has its own plate.
StandardAssets::LevelText& LevelTextDisplay(GameObject& hud) {
    GameObject& display = RectObject("LevelDisplay", hud);
    Place(display, kTop, kLevelTextAt, kLevelTextSize);
    auto& versions = display.AddComponent<StandardAssets::LevelScript>();
    engine::Ref<GameObject>* slots[] = {&versions.Amur, &versions.Koala, &versions.Viper, &versions.Cat};
    for (std::size_t i = 0; i < std::size(kVersions); ++i) {
        GameObject& plate =
            StandardAssets::KitPanel(display, std::string(StandardAssets::ToString(kVersions[i])),
                                     kLevelTextSize, StandardAssets::LookOf(kVersions[i]).panel, 8.0f);
        Place(plate, kMiddle, {0.0f, 0.0f}, kLevelTextSize);
        *slots[i] = &plate;
    }
    engine::Text& text = StandardAssets::KitText(
        display, "LevelText", "", 42, StandardAssets::LabelColorOn(StandardAssets::CurrentLook().panel));
    Place(*text.rectTransform(), kMiddle, {0.0f, 4.0f}, kLevelTextSize);
    return text.gameObject().AddComponent<StandardAssets::LevelText>();
}

// [SECTION] fill bar

// A track in the panel's deep colour with the accent's fill; the colour design adds an outline around the
// track (outer), a light band over its upper half (inner) or nothing (mono).
StandardAssets::LevelFillBar& FillBar(GameObject& hud) {
    const StandardAssets::VersionLook look = StandardAssets::CurrentLook();
    GameObject& bar = RectObject("LevelFillBar", hud);
    Place(bar, kTop, kFillBarAt, kFillBarSize);
    auto& outer = InsetPlate("Outer", bar, -kFillOutline, Color::white().WithAlpha(0.9f));
    auto& track =
        InsetPlate("Track", bar, 0.0f, PaletteColor(look.panel, StandardAssets::kBackground).WithAlpha(0.7f));
    auto& fill = InsetPlate("Fill", bar, kFillInset, PaletteColor(look.accent, StandardAssets::kFront));
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.SetFillAmount(0.0f);
    GameObject& inner = StandardAssets::UiObject("Inner", bar);
    Place(inner, kTop, {0.0f, -kFillInset - 2.0f}, {kFillBarSize.x - 4.0f * kFillInset, 8.0f});
    auto& band = inner.AddComponent<engine::RoundedImage>();
    band.color = Color::white().WithAlpha(0.3f);
    band.raycastTarget = false;
    for (engine::RoundedImage* image : {&outer, &track, &fill, &band})
        image->gameObject().AddComponent<StandardAssets::BarDesign>();

    auto& colours = bar.AddComponent<StandardAssets::LevelBarScript>();
    colours.mono = &StandardAssets::UiObject("Mono", bar);
    colours.inner = &inner;
    colours.outer = &outer.gameObject();
    auto& fillBar = bar.AddComponent<StandardAssets::LevelFillBar>();
    fillBar.image = &fill;
    return fillBar;
}

// [SECTION] stage points

struct PointLook {
    Version version;
    const char* name;
    float size;
    float ring;  // how far the state plates sit inside the point's rim
};

// One point template per version, in that version's colours: a rim in the panel's deep colour, a white plate
// while off and the accent while on, both direct children of the point so that its design shapes them.
GameObject& PointTemplate(GameObject& holder, const PointLook& p) {
    const StandardAssets::VersionLook look = StandardAssets::LookOf(p.version);
    GameObject& root = RectObject(p.name, holder);
    RectTransform::Of(root).SetSizeDelta({p.size, p.size});
    GameObject& point = RectObject("Point", root);
    RectTransform::Of(point).SetSizeDelta({p.size, p.size});
    auto& rim = point.AddComponent<engine::RoundedImage>();
    rim.color = PaletteColor(look.panel, StandardAssets::kBackground);
    rim.raycastTarget = false;
    auto& off = InsetPlate("Off", point, p.ring, Color::white());
    auto& on = InsetPlate("On", point, p.ring, PaletteColor(look.accent, StandardAssets::kFront));
    on.gameObject().SetActive(false);
    point.AddComponent<StandardAssets::AnimationPopup>();
    auto& script = point.AddComponent<StandardAssets::StagePointScript>();
    script.stageON = &on.gameObject();
    script.stageOFF = &off.gameObject();
    return root;
}

StandardAssets::StageScript& StageRow(GameObject& hud) {
    GameObject& templates = RectObject("StagePointTemplates", hud);
    templates.SetActive(false);
    GameObject& row = RectObject("StageRow", hud);
    Place(row, kTop, kStageRowAt, kStageRowSize);
    row.SetActive(false);  // its creation step must see the templates
    row.AddComponent<StandardAssets::AnimationPopupList>();
    auto& stages = row.AddComponent<StandardAssets::StageScript>();
    stages.pointSpacing = kStageSpacing;
    stages.stagePointB = &PointTemplate(templates, {Version::Amur, "StagePointB", 38.0f, 6.0f});
    stages.stagePointK = &PointTemplate(templates, {Version::Koala, "StagePointK", 42.0f, 8.0f});
    stages.stagePointV = &PointTemplate(templates, {Version::Viper, "StagePointV", 36.0f, 5.0f});
    stages.stagePointL = &PointTemplate(templates, {Version::Cat, "StagePointL", 40.0f, 7.0f});
    row.SetActive(true);
    return stages;
}

// [SECTION] end-of-level bar

// Gives a baked shape one palette, so that its colour can change as a whole: outline, thickness, face and
// top strip take the palette's roles.
void PaletteOfShape(GameObject& shape) {
    auto& palette = shape.AddComponent<StandardAssets::SetColor>();
    for (auto* id : shape.GetComponentsInChildren<StandardAssets::UILayerID>(true)) {
        auto* image = id->gameObject().GetComponent<engine::Image>();
        if (image == nullptr) continue;
        switch (id->uilayer) {
            case StandardAssets::UILayer::outline:
                palette.background.emplace_back(image);
                break;
            case StandardAssets::UILayer::back:
                palette.back.emplace_back(image);
                break;
            case StandardAssets::UILayer::front:
                palette.front.emplace_back(image);
                break;
            case StandardAssets::UILayer::top:
                palette.gloss.emplace_back(image);
                break;
            default:
                break;
        }
    }
}

struct BarVariant {
    const char* name;
    Vector2 size;
    bool plate;
    float radius;  // of the plate; the shape design's when negative
    int fontSize;
    bool acrossScreen = false;  // the band stretches over the screen's width
};

UIColors OutcomeColor(StandardAssets::EndOutcome outcome) {
    const auto& endPanel = StandardAssets::Config::GameSettings.EndPanel;
    switch (outcome) {
        case StandardAssets::EndOutcome::Lose:
            return endPanel.levelEndBarColorLose;
        case StandardAssets::EndOutcome::Bonus:
            return endPanel.levelEndBarColorBonus;
        default:
            return endPanel.levelEndBarColorWin;
    }
}

// A band across the whole screen whatever its shape: the baked layers stretch with the bar's width, the
// outermost one exactly as wide as the screen and the others inside it as they were baked.
void StretchAcross(GameObject& variant, float bakedWidth) {
    RectTransform& rect = RectTransform::Of(variant);
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({bakedWidth - kLevelBarSize.x, rect.sizeDelta().y});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Transform* group = variant.transform().Find("childGroup");
    if (group == nullptr) return;
    StandardAssets::Stretch(RectTransform::Of(group->gameObject()));
    for (engine::Transform* layer : group->children()) {
        RectTransform& r = RectTransform::Of(layer->gameObject());
        const Vector2 at = r.anchoredPosition();
        const Vector2 size = r.sizeDelta();
        r.SetAnchors({0.0f, r.anchorMin().y}, {1.0f, r.anchorMax().y});
        r.SetSizeDelta({size.x - bakedWidth, size.y});
        r.SetAnchoredPosition(at);
    }
}

GameObject& OutcomeVariant(StandardAssets::LevelBarDesign& design, const BarVariant& v) {
    GameObject& variant = RectObject(v.name, design.gameObject());
    Place(variant, kMiddle, {0.0f, 0.0f}, v.size);
    if (v.plate) {
        StandardAssets::UIShapeScript::ShapeStyleSettings style =
            StandardAssets::PanelStyle(v.size, UIColors::blue, 14.0f);
        if (v.radius >= 0.0f) style.cornerRadiusUniform = v.radius;
        StandardAssets::BakeShape(variant, style);
        PaletteOfShape(variant);
        if (v.acrossScreen) StretchAcross(variant, v.size.x);
    }
    const Color color =
        v.plate ? StandardAssets::LabelColorOn(OutcomeColor(design.endOutcome)) : Color::white();
    engine::Text& text = StandardAssets::KitText(variant, "Text", "", v.fontSize, color);
    // One line: the text box holds no second line at any size best fit may pick.
    Place(*text.rectTransform(), kMiddle, {0.0f, 6.0f}, {v.size.x - 60.0f, 84.0f});
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = v.fontSize / 2;
    text.resizeTextMaxSize = v.fontSize;
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    design.endBarText.emplace_back(&text);
    return variant;
}

}  // namespace

LevelHud BuildLevelHud(GameObject& levelCanvas) {
    GameObject& hud = StandardAssets::UiObject("LevelHud", levelCanvas);
    LevelHud built;
    built.levelText = &LevelTextDisplay(hud);
    built.fillBar = &FillBar(hud);
    built.stages = &StageRow(hud);
    return built;
}

StandardAssets::LevelBarDesign& BuildLevelBar(GameObject& panel, StandardAssets::EndOutcome outcome,
                                              Vector2 offset) {
    GameObject& bar = RectObject("LevelBar", panel);
    Place(bar, kMiddle, offset, kLevelBarSize);
    RectTransform::Of(bar).SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});  // as wide as the screen
    RectTransform::Of(bar).SetSizeDelta({0.0f, kLevelBarSize.y});
    RectTransform::Of(bar).SetAnchoredPosition(offset);
    auto& design = bar.AddComponent<StandardAssets::LevelBarDesign>();
    design.endOutcome = outcome;
    // round: a pill; bar: a band across the whole screen; without: the text alone.
    design.round = &OutcomeVariant(design, {"Round", {600.0f, 136.0f}, true, 68.0f, 62});
    // The band's outline (12 wide) takes the screen's edges.
    design.bar = &OutcomeVariant(design, {"Bar", {kLevelBarSize.x - 12.0f, 128.0f}, true, 0.0f, 62, true});
    design.without = &OutcomeVariant(design, {"Without", {640.0f, 136.0f}, false, 0.0f, 70});
    return design;
}

void ConnectHud() {
    using StandardAssets::SA;
    SA::Hooks::showFillBar = [] {
        if (StandardAssets::LevelFillBar* bar = StandardAssets::LevelFillBar::fillBar)
            bar->gameObject().SetActive(true);
    };
    SA::Hooks::stages = [](int stagesCount) {
        if (StandardAssets::StageScript* row = StandardAssets::StageScript::scr) row->Initialize(stagesCount);
    };
    SA::Hooks::activateNextStage = [] {
        if (StandardAssets::StageScript* row = StandardAssets::StageScript::scr) row->ActivateNextStage();
    };
}

void ResetHudState() {
    // Nothing: the HUD's live parts are held by scene singletons, which read empty once their scene is gone.
}

}  // namespace GenoSprint
