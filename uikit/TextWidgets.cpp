/*
 * Looks up components on an object and writes the design settings into them, skipping whatever is
 * absent. Text, icon and bar are styled from Start, canvas and title at each enabling, and a later
 * change of settings or size has no effect until Init runs again. Font and icon come from the live
 * Resources instance, which therefore has to be awake first. The renaming at the end stands apart
 * and touches object names only.
 */
#include "uikit/TextWidgets.h"

#include <cctype>
#include <cmath>

#include "core/Config.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/Resources.h"

namespace StandardAssets {

std::string KitCase(std::string s) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void TextScript::Init(bool withShadow) {
    text = gameObject().GetComponent<engine::Text>();
    AdjustText();
    if (withShadow) Resources::SetShadow(gameObject(), textShadow);
}

void TextScript::AdjustText() {
    engine::Text* t = text.get();
    if (t == nullptr) return;
    if (auto font = Resources::GetFont()) t->font = std::move(font);
    // The upper-cased string replaces the stored one, so text set later keeps its own case until
    // Init runs again.
    t->SetText(KitCase(t->text()));
    t->fontStyle =
        Config::DesignSettings.uiFont == UIFont::Sans ? engine::FontStyle::Bold : engine::FontStyle::Normal;
}

void IconScript::Init(UIIcon icon, bool withShadow) {
    if (Resources::scr == nullptr) return;
    image = gameObject().GetComponent<engine::Image>();
    if (engine::Image* i = image.get()) i->sprite = Resources::scr->GetIcon(icon);
    // Start passes uiIcon back into Init, so recording it here keeps an icon chosen earlier.
    uiIcon = icon;
    if (withShadow) Resources::SetShadow(gameObject(), uiShadow);
}

void BarDesign::Init() {
    auto* bar = gameObject().GetComponent<engine::RoundedImage>();
    if (bar == nullptr) return;
    const float height = engine::RectTransform::Of(gameObject()).rect().height;
    switch (Config::DesignSettings.uiShapeDesign) {
        case UIShapeDesign::round:
            bar->SetRadius(height * 0.5f);
            break;
        case UIShapeDesign::rounded:
            bar->SetRadius(height * 0.25f);
            break;
        case UIShapeDesign::edge:
            bar->SetRadius(height * 0.125f);
            break;
    }
}

float CanvasSetup::MatchFor(float aspect) {
    // Rounding down to one decimal lets aspects below 0.6 match the width: 9:16 is 0.5625, becomes
    // 0.5 and gives 0, while 3:4 becomes 0.7 and gives 1.
    const float a = std::floor(aspect * 10.0f) / 10.0f;
    return a <= 0.5f ? 0.0f : 1.0f;
}

void CanvasSetup::Init() {
    engine::Camera* mainCamera = engine::Camera::main();
    if (!ownCamera)
        if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->worldCamera = mainCamera;
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr) return;
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->referenceResolution = {720.0f, 1280.0f};
    if (mainCamera != nullptr) scaler->matchWidthOrHeight = MatchFor(mainCamera->aspect());
}

void GameTitleText::Init() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(Config::Settings.gameTitle);
}

}  // namespace StandardAssets

namespace {

void RenameActive(engine::Transform& t, const std::string& from, const std::string& to) {
    engine::GameObject& go = t.gameObject();
    // An inactive object ends the descent, so its whole subtree keeps its names, even children
    // that are active themselves.
    if (!go.activeSelf()) return;
    go.SetName(StringReplace::Replaced(go.name(), from, to));
    for (int i = 0; i < t.childCount(); ++i) RenameActive(*t.GetChild(i), from, to);
}

}  // namespace

std::string StringReplace::Replaced(std::string name, const std::string& from, const std::string& to) {
    if (from.empty()) return name;
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop:
    // replacing a by aa turns ab into aab.
    for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
        name.replace(at, from.size(), to);
    return name;
}

void StringReplace::Start() {
    RenameActive(transform(), from, to);
}
