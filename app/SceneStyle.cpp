/*
 * Builds and styles UI objects from one palette table: PaletteOf turns a colour name into four
 * shades, Plate puts the front shade on a rounded face and the back shade on its shadow, and
 * RoundedButton layers a label, a PaletteButton and a click target on such a plate. Objects from
 * UiObject start out filling their parent, and Place then gives them a fixed spot.
 * StyleRewardOffer applies the same look to widgets that already exist.
 */
#include "app/SceneStyle.h"

#include "monetization/MultiRV.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace GenoSprint {

using engine::Color;
using StandardAssets::UIColors;

namespace {

// Hue is written in degrees in the table but HSVToRGB takes a 0..1 fraction, so 180 becomes 0.5.
Color Hsv(float degrees, float s, float v) {
    return Color::HSVToRGB(degrees / 360.0f, s, v);
}

}  // namespace

// The design kit's palette rows (hue in degrees, saturation, value), the entries the screens draw with.
PaletteColors PaletteOf(UIColors color) {
    switch (color) {
        case UIColors::gold:
            return {Hsv(22, 1, 0.5f), Hsv(22, 1, 1), Hsv(38, 1, 1), Hsv(45, 0.25f, 1)};
        case UIColors::green:
            return {Hsv(165, 1, 0.25f), Hsv(165, 1, 0.5f), Hsv(145, 1, 0.825f), Hsv(80, 1, 1)};
        case UIColors::red:
            return {Hsv(340, 1, 0.375f), Hsv(340, 1, 0.875f), Hsv(0, 0.75f, 1), Hsv(345, 1, 1)};
        case UIColors::purple:
            return {Hsv(270, 1, 0.5f), Hsv(270, 1, 1), Hsv(285, 1, 1), Hsv(345, 1, 1)};
        case UIColors::orange:
            return {Hsv(10, 1, 0.5f), Hsv(10, 1, 1), Hsv(25, 1, 1), Hsv(35, 1, 1)};
        case UIColors::grey:
            return {Hsv(0, 0, 0.25f), Hsv(0, 0, 0.5f), Hsv(0, 0, 0.625f), Hsv(0, 0, 1)};
        // Blue, the default of PaletteButton, has no case of its own; it and each value not listed
        // above get this row.
        default:
            return {Hsv(218, 1, 0.5f), Hsv(218, 1, 1), Hsv(202, 1, 1), Hsv(190, 0.25f, 1)};
    }
}

void Place(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 offset,
           engine::Vector2 size) {
    // With both anchors on one point the size delta is the plain size. The pivot sits on that same
    // point, so the offset runs between matching edges: anchor {0.5, 1} with offset {0, -20} puts
    // the top edge 20 units below the parent's top.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
}

void Stretch(engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // means an exact fit.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

engine::GameObject& UiObject(const std::string& name, engine::GameObject& parent) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name, &parent.transform());
    Stretch(rect);
    return rect.gameObject();
}

engine::Text& StyledLabel(engine::Text& text, int fontSize, Color color) {
    text.fontSize = fontSize;
    text.fontStyle = engine::FontStyle::Bold;
    text.color = color;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    text.verticalOverflow = engine::VerticalWrapMode::Overflow;
    text.raycastTarget = false;
    return text;
}

// Adds both components without looking for existing ones, so call it once per object.
engine::RoundedImage& Plate(engine::GameObject& go, UIColors color, float radius, float depth) {
    const PaletteColors palette = PaletteOf(color);
    auto& face = go.AddComponent<engine::RoundedImage>();
    face.SetRadius(radius);
    face.color = palette.front;
    // The body is the face's own drop shadow, so both share one shape and one rect.
    auto& body = go.AddComponent<engine::Shadow>();
    body.effectColor = palette.back;
    body.effectDistance = {0.0f, -depth};
    // Makes the body fade together with the face.
    body.useGraphicAlpha = true;
    return face;
}

void PaletteButton::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

// Repaints from the stored colour. SetColor only records the value, so a new colour shows once
// Init has run.
void PaletteButton::Init() {
    const PaletteColors palette = PaletteOf(color);
    if (face) face->color = palette.front;
    if (auto* shadow = gameObject().GetComponent<engine::Shadow>()) shadow->effectColor = palette.back;
}

engine::Button& RoundedButton(const std::string& name, engine::GameObject& parent, const std::string& text,
                              UIColors color) {
    engine::GameObject& go = UiObject(name, parent);
    auto& face = Plate(go, color, 100.0f, 8.0f);
    auto& label = StyledLabel(UiObject("Text", go).AddComponent<engine::Text>(), 40, kPaper);
    label.SetText(text);
    auto& design = go.AddComponent<PaletteButton>();
    design.face = &face;
    design.label = &label;
    // The plate is already painted in this colour; storing it keeps a later Init from falling back
    // to blue.
    design.color = color;
    auto& button = go.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    return button;
}

// Each part of the offer is optional and skipped when null. The dial and the shadow are added anew
// on each call, so style an offer once.
void StyleRewardOffer(MultiRV& offer) {
    if (engine::Transform* needle = offer.rotate.get()) {
        if (auto* image = needle->gameObject().GetComponent<engine::Image>()) image->color = kInk;
        engine::RectTransform& needleRect = engine::RectTransform::Of(needle->gameObject());
        needleRect.SetSizeDelta({12.0f, 170.0f});
        // The dial becomes a sibling of the needle, which therefore must have a parent.
        engine::GameObject& dial = UiObject("Dial", needle->parent()->gameObject());
        Place(engine::RectTransform::Of(dial), {0.5f, 0.5f}, needleRect.anchoredPosition(), {210.0f, 210.0f});
        auto& face = dial.AddComponent<engine::RoundedImage>();
        // Half of the 210 side, which rounds the square into a circle.
        face.SetRadius(105.0f);
        face.color = kPaper.WithAlpha(0.85f);
        face.raycastTarget = false;
        dial.transform().SetSiblingIndex(needle->GetSiblingIndex());  // drawn before, so behind, the needle
    }
    if (engine::GameObject* button = offer.button.get()) {
        if (auto* face = button->GetComponent<engine::RoundedImage>()) {
            const PaletteColors palette = PaletteOf(UIColors::gold);
            face->SetRadius(48.0f);
            face->color = palette.front;
            // The face already exists here, so the shadow is added directly; Plate would add a
            // second image.
            auto& body = button->AddComponent<engine::Shadow>();
            body.effectColor = palette.back;
            body.effectDistance = {0.0f, -8.0f};
            body.useGraphicAlpha = true;
        }
    }
    if (engine::Text* caption = offer.txtGet.get()) StyledLabel(*caption, 48, kPaper);
    if (engine::Text* amount = offer.txtValue.get()) StyledLabel(*amount, 40, kPaper);
    if (engine::GameObject* link = offer.noThanks.get()) {
        engine::RectTransform::Of(*link).SetAnchoredPosition(
            {0.0f, -380.0f});  // below the plain continue button
        // Only the colour is cleared; the component stays, so the link keeps its tap area while
        // StyledLabel takes its text out of tap handling.
        if (auto* area = link->GetComponent<engine::RoundedImage>()) area->color = engine::Color::clear();
        if (auto* text = link->GetComponentInChildren<engine::Text>(true))
            StyledLabel(*text, 32, kPaper.WithAlpha(0.8f));
    }
}

}  // namespace GenoSprint
