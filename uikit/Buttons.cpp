/*
 * Applies a button's settings to its scene objects and animates its response to presses.
 * Button::Init pushes corners, colours, icon, sizes, effects and label into lists of object
 * references, skipping references that are gone. The order matters: SetSize fills the measurements
 * that the gloss and the label layout depend on, and SetDesign then settles colours and effects
 * for a solid or transparent face. ButtonClick shrinks the button while it is held and shares the
 * scale with AnimationPopup, so it stops a running pop-in first. ButtonSwitch passes a boolean to
 * an animator unless a callback reports that something is being carried.
 */
#include "uikit/Buttons.h"

#include "core/Config.h"
#include "core/SA.h"
#include "core/session/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/Animations.h"
#include "uikit/LabelContrast.h"
#include "uikit/TextWidgets.h"

namespace StandardAssets {

namespace {

template <class F>
void ForEachImage(std::vector<engine::Ref<engine::GameObject>>& objects, F&& f) {
    for (engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* go = object.get())
            if (auto* image = go->GetComponent<engine::Image>()) f(*image);
}

template <class F>
void ForEachObject(std::vector<engine::Ref<engine::GameObject>>& objects, F&& f) {
    for (engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* go = object.get()) f(*go);
}

void SizeAll(std::vector<engine::Ref<engine::GameObject>>& objects, float width, float height) {
    ForEachObject(objects, [&](engine::GameObject& go) {
        engine::RectTransform::Of(go).SetSizeDelta({width, height});
    });
}

// The lists can hold plain images too; those have no radius to set and are passed over.
void RoundAll(std::vector<engine::Ref<engine::GameObject>>& objects, float radius) {
    ForEachImage(objects, [&](engine::Image& image) {
        if (auto* rounded = dynamic_cast<engine::RoundedImage*>(&image)) rounded->SetRadius(radius);
    });
}

void ColorAll(std::vector<engine::Ref<engine::GameObject>>& objects, engine::Color color) {
    ForEachImage(objects, [&](engine::Image& image) { image.color = color; });
}

void ActivateAll(std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    ForEachObject(objects, [&](engine::GameObject& go) { go.SetActive(active); });
}

// Widths by size class: background, back, front, icon plate x, gloss travel; S is the design's side scaling.
DataBlock WidthsFor(UIButtonSize size, float s, const DataBlock& unchanged) {
    // With s = 20, Medium gives widths 340, 325 and 325, plate x -125 and gloss travel 225. The
    // plate moves by only half of s, and the last field is carried over unchanged.
    switch (size) {
        case UIButtonSize::XSmall:
            return {220 + s, 205 + s, 205 + s, -65 - s * 0.5f, 155 + s, unchanged.f};
        case UIButtonSize::Small:
            return {270 + s, 255 + s, 255 + s, -90 - s * 0.5f, 180 + s, unchanged.f};
        case UIButtonSize::Medium:
            return {320 + s, 305 + s, 305 + s, -115 - s * 0.5f, 205 + s, unchanged.f};
        case UIButtonSize::Large:
            return {370 + s, 355 + s, 355 + s, -140 - s * 0.5f, 230 + s, unchanged.f};
        case UIButtonSize::Round:
            // Round keeps its widths whatever the side scaling is; only the gloss travel grows
            // with it.
            return {90, 75, 75, 0, 50 + s, unchanged.f};
        case UIButtonSize::SmallIcon:
            return {220 + s, 205 + s, 205 + s, 0, 155 + s, unchanged.f};
    }
    return unchanged;
}

}  // namespace

void Button::Init(ButtonScript& owner) {
    buttonScript = &owner;
    Init();
}

void Button::Init() {
    if (ButtonScript* owner = buttonScript.get()) {
        buttonTransform = &owner->transform();
        // The design scale goes on the first child, so the owner's own scale is left alone.
        // Without a child the reference is null, and both the scaling and SetButtonDesign are
        // skipped.
        scalingTransform = owner->transform().childCount() > 0 ? owner->transform().GetChild(0) : nullptr;
    }
    if (Resources::scr != nullptr) SetCorners(Resources::scr->GetShape(shapeDesign));
    SetColors();
    SetIcon();
    // Must come before SetText below, which displays the converted text.
    AdjustText();
    // Must come before SetVFX, since the gloss starts at d.e, and before SetText, which measures
    // the front face.
    SetSize();
    SetVFX(true);
    SetDesign();
    SetButtonDesign();
    SetText(text);
    if (engine::Transform* scaling = scalingTransform.get()) {
        const float k = Config::DesignSettings.buttonScaling;
        scaling->SetLocalScale({k, k, k});
    }
}

// Round ignores the shape's radii: 100 is more than half its width of 90.
void Button::SetCorners(const DataBlock& radii) {
    const bool round = uiButtonSize == UIButtonSize::Round;
    RoundAll(background, round ? 100.0f : radii.a);
    RoundAll(back, round ? 100.0f : radii.b);
    RoundAll(front, round ? 100.0f : radii.c);
    RoundAll(icon, round ? 100.0f : radii.d);
}

void Button::SetColors() {
    const Palette& palette = Resources::GetColors(uiColor);
    ColorAll(background, palette[kBackground]);
    ColorAll(back, palette[kBack]);
    ColorAll(front, palette[kFront]);
    ColorAll(icon, setIconColor ? backColor : palette[kIconPlate]);
    SetLabelColors(LabelColorOn(uiColor));
}

// The label, and the glyph of a button that is nothing but its icon, in the colour that reads on the face.
void Button::SetLabelColors(engine::Color color) {
    if (engine::Text* t = buttonText.get()) t->color = color;
    const bool iconOnly = uiButtonSize == UIButtonSize::Round || uiButtonSize == UIButtonSize::SmallIcon;
    // A custom icon colour wins here, so the repeated SetColors call from SetDesign does not undo
    // what SetIcon applied.
    if (iconOnly && !setIconColor) ForEachImage(icons, [&](engine::Image& image) { image.color = color; });
}

void Button::SetIcon() {
    ActivateAll(icon, iconOn);
    ForEachObject(icons, [&](engine::GameObject& go) {
        if (auto* glyph = go.GetComponent<IconScript>()) {
            glyph->uiShadow = UIShadow::None;
            glyph->Init(uiIcon, false);
        }
        if (setIconColor)
            if (auto* image = go.GetComponent<engine::Image>()) image->color = iconColor;
    });
}

void Button::AdjustText() {
    text = KitCase(std::move(text));
}

// Recomputes all measurements from the size class and height. A big button gets a background
// height of 90 + 20 = 110 and a face height of 75 + 20 = 95.
void Button::SetSize() {
    d = WidthsFor(uiButtonSize, Config::DesignSettings.sideScaling, d);
    const float extra = buttonHeight == UIButtonHeight::big       ? 20.0f
                        : buttonHeight == UIButtonHeight::biggest ? 40.0f
                                                                  : 0.0f;
    h.a = 90.0f + extra;
    h.b = 75.0f + extra;
    // Added to a width WidthsFor has just set for the listed sizes, so repeated calls do not pile
    // up. Medium with no side scaling becomes 305 + 15 = 320, as wide as its background.
    if (Config::DesignSettings.uiColorDesign == UIColorDesign::outer) d.b += 15.0f;
    SizeAll(background, d.a, h.a);
    SizeAll(back, d.b, h.b);
    SizeAll(front, d.c, h.b);
    ForEachObject(icon, [&](engine::GameObject& go) {
        const engine::Vector3 p = go.transform().localPosition();
        go.transform().SetLocalPosition({d.d, p.y, 0.0f});
    });
}

// Both effects are switched off first, so changing uiVFX cannot leave the previous one running
// beside the new one.
void Button::SetVFX(bool withEffect) {
    SetGloss(false);
    SetGlow(false);
    if (!withEffect) return;
    if (uiVFX == UIVFX::glow) SetGlow(true);
    if (uiVFX == UIVFX::gloss) SetGloss(true);
}

// Returns the gloss to its start position even when hiding it, so the next showing begins a full
// sweep. Needs d.e from SetSize.
void Button::SetGloss(bool activate) {
    for (engine::Ref<StandardAssets::vfxGloss>& ref : vfxGloss) {
        StandardAssets::vfxGloss* gloss = ref.get();
        if (gloss == nullptr) continue;
        gloss->gameObject().SetActive(activate);
        const float y = gloss->transform().localPosition().y;
        gloss->SetStart(d.e);
        gloss->transform().SetLocalPosition({d.e, y, 0.0f});
        gloss->startAnimate = true;
    }
}

void Button::SetGlow(bool activate) {
    if (vfxGlow.empty()) return;
    const Palette& palette = Resources::GetColors(uiColor);
    for (engine::Ref<StandardAssets::vfxGlow>& ref : vfxGlow) {
        StandardAssets::vfxGlow* glow = ref.get();
        if (glow == nullptr) continue;
        glow->SetEnabled(activate);
        glow->startColor = palette[kFront];
        glow->endColor = palette[kGlow];
        glow->startAnimate = true;
    }
}

// Chooses between the solid and the see-through look. The solid branch calls SetColors again
// because an earlier transparent pass may have overwritten the front and label colours.
void Button::SetDesign() {
    const bool withBackground = Config::DesignSettings.buttonBackground;
    ActivateAll(background, withBackground);
    ActivateAll(background, !transparentButton && withBackground);
    ActivateAll(back, !transparentButton);
    if (transparentButton) {
        ColorAll(front, Resources::GetTransparentImageColor());
        SetLabelColors(engine::Color::white());  // on the dark see-through plate
    } else
        SetColors();
    SetVFX(!transparentButton);
    // Only the image component is switched, so the plate's object and whatever hangs below it stay
    // active.
    ForEachImage(icon, [&](engine::Image& image) { image.SetEnabled(iconBack); });
}

// Shows the marked children that belong to the current colour design and hides the other marked
// ones; unmarked children are untouched. Init runs this after SetDesign, so it has the last word
// on objects both of them switch.
void Button::SetButtonDesign() {
    engine::Transform* scaling = scalingTransform.get();
    if (scaling == nullptr) return;
    for (int i = 0; i < scaling->childCount(); ++i) {
        engine::GameObject& child = scaling->GetChild(i)->gameObject();
        if (auto* marker = child.GetComponent<ButtonChild>())
            child.SetActive(marker->uiColorDesign == Config::DesignSettings.uiColorDesign &&
                            !(marker->solidFaceOnly && transparentButton));
    }
}

// Shows the label as given, without changing the text field or converting its case. Sizes that are
// only an icon hide the label object instead.
void Button::SetText(const std::string& label) {
    engine::Text* t = buttonText.get();
    if (t == nullptr) return;
    if (uiButtonSize == UIButtonSize::Round || uiButtonSize == UIButtonSize::SmallIcon) {
        t->gameObject().SetActive(false);
        return;
    }
    t->gameObject().SetActive(true);
    t->SetText(label);
    engine::Vector2 faceSize{0.0f, 0.0f};
    if (!front.empty())
        if (engine::GameObject* first = front.front().get())
            faceSize = engine::RectTransform::Of(*first).rect().size();
    engine::RectTransform& rect = engine::RectTransform::Of(t->gameObject());
    // On a face 305 wide the label is 210 wide and shifted by 32.5 with an icon, or 275 wide and
    // unshifted without. Measured from a shared centre, its right edge is at 137.5 in both cases,
    // so only the left side makes room.
    rect.SetAnchoredPosition({iconOn ? 32.5f : 0.0f, 0.0f});
    rect.SetSizeDelta({faceSize.x - (iconOn ? 95.0f : 30.0f), faceSize.y});
}

// [SECTION] ButtonClick

void ButtonClick::OnPointerDown(engine::PointerEventData&) {
    // A button that pops in is pressed at its full size: the resting scale is the pop-in's, not the scale
    // the pop-in has reached, and the press takes over the scale from the pop-in.
    auto* popup = gameObject().GetComponent<AnimationPopup>();
    // Captured on the first press only, because a later press may arrive while the scale is still
    // moving and would record a wrong resting size.
    if (!firstDown) {
        currentScale = popup != nullptr ? popup->currentScale : transform().localScale();
        firstDown = true;
    }
    if (popup != nullptr && popup->startAnimation) {
        popup->startAnimation = false;
        popup->animationUp = true;
    }
    startAnimate = true;
    // Also reverses a button that is still growing back from the previous press.
    animateUp = false;
    SA::PlayHaptic(HapticKind::LightImpact);
    UiSounds::Play(UiSound::Press);
}

// Only turns the direction; Step keeps running because the press set startAnimate, and it stops
// once the resting scale is reached.
void ButtonClick::OnPointerUp(engine::PointerEventData&) {
    animateUp = true;
    UiSounds::Play(UiSound::Release);
}

void ButtonClick::OnPointerClick(engine::PointerEventData&) {
    Click();
}

// The once flag is set by every click but blocks further ones only when oneTime is on.
void ButtonClick::Click() {
    if (oneTime && once) return;
    onClick.Invoke();
    SA::PlayHaptic(HapticKind::MediumImpact);
    once = true;
}

void ButtonClick::LateUpdate() {
    if (startAnimate) Step(engine::Time::unscaledDeltaTime());
}

// Moves at a constant rate of 3 scale units per second: one axis going from 1 to 0.9 takes about
// 0.033 seconds. While the button is held it stays at the reduced scale, since only the upward
// move can end the animation.
void ButtonClick::Step(float dt) {
    engine::Transform* t = tr ? tr.get() : &transform();
    const engine::Vector3 target =
        animateUp ? currentScale : currentScale * Config::AnimationSettings.animationPopupScaleDown;
    const engine::Vector3 scale = engine::Vector3::MoveTowards(t->localScale(), target, 3.0f * dt);
    t->SetLocalScale(scale);
    if (animateUp && (scale - currentScale).sqrMagnitude() < kScaleArrived) {
        animateUp = false;
        startAnimate = false;
    }
}

}  // namespace StandardAssets

// [SECTION] ButtonSwitch

void ButtonSwitch::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
}

void ButtonSwitch::Press() {
    press = true;
    test = true;
}

void ButtonSwitch::Release() {
    press = false;
    test = false;
}

// The press flags are cleared even when the carrying callback then refuses the change. An unset
// callback counts as not carrying.
void ButtonSwitch::SetBool(bool epic) {
    Release();
    if (syringeCarrying && syringeCarrying()) return;
    if (engine::Animator* animator = anim.get()) animator->SetBool("right", epic);
}
