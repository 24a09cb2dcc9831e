/*
 * Builds the multiplier offer on the win panels: a half dial of coloured wedges, a swinging
 * needle, the amount with its coin, and the buttons. BuildRewardOffer creates the parts and stores
 * references to them in a MultiRV, which does the work from then on. Drawing and logic share one
 * angle convention, so the wedge under the needle is the one whose multiplier MultiRV reads.
 */
#include "monetization/RewardOfferPanel.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/session/GameScript.h"
#include "monetization/MultiRV.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/VectorArt.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "uikit/CoinArt.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/VersionLook.h"

namespace GenoSprint {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using StandardAssets::UIColors;

namespace {

// Below the unlock bar and its offer; the primary button under the amount, the panel's link at the foot.
constexpr Vector2 kOfferAt{0.0f, -250.0f};
// The dial's other measures follow from this one: the numbers sit 200 * 0.72 = 144 units from the
// hub and the needle reaches 200 * 0.45 = 90.
constexpr float kDialRadius = 200.0f;
constexpr Vector2 kHub{0.0f, 150.0f};
// The numbers sit in the outer part of their sectors, the needle ends short of them: it never hides one.
constexpr float kNumberRadius = kDialRadius * 0.72f;
constexpr float kNeedleLength = kDialRadius * 0.45f;
constexpr Vector2 kValueAt{0.0f, 70.0f};
constexpr float kCoinSide = 56.0f;

// Both anchors lie at the parent's middle, so the position is an offset from the parent's centre
// and the size is absolute, whatever the parent's own size.
GameObject& Box(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::CreateObject(name, &parent.transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect.gameObject();
}

// Swings the needle from 181 to 359 degrees and back, every 2.4 s.
engine::ControllerPtr NeedleController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "swing";
    clip->length = 2.4f;
    // The last key repeats the first, so repeated swings join without a jump. The far key stays
    // below 360, because an angle of 360, or one wrapped to 0, has no multiplier.
    clip->Curve("", engine::CurveProperty::LocalEulerZ, {{0.0f, 181.0f}, {1.2f, 359.0f}, {2.4f, 181.0f}},
                engine::Interpolation::Smooth);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Needle";
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, "swing", clip, 1.0f, true);
    return controller;
}

template <class F>
void OnClick(StandardAssets::ButtonScript& button, F&& action) {
    // The button must already carry a ButtonClick component, since the lookup's result is used
    // directly.
    button.gameObject().GetComponent<StandardAssets::ButtonClick>()->onClick.Add(std::forward<F>(action));
}

// The needle rests pointing left and turns anticlockwise, so 181..359 degrees sweep the upper half from the
// right to the left. Each sector of the dial is a wedge of the half disc between two needle angles.
Vector2 Direction(float needleDegrees) {
    const float a = needleDegrees * 3.14159265f / 180.0f;
    // Both parts are negated because the needle points left at 0 degrees: 180 gives (1, 0), right;
    // 270 gives (0, 1), up; 360 gives (-1, 0), left again.
    return {-std::cos(a), -std::sin(a)};
}

// The points lie in a unit square with the hub at (0.5, 0.5) and the arc at radius 0.5, so the
// wedge scales with the image that shows it.
std::shared_ptr<engine::Sprite> Wedge(float fromDegrees, float toDegrees) {
    std::vector<Vector2> points{{0.5f, 0.5f}};
    // The arc is approximated in steps of 4 degrees, and the test sits at the end so that the
    // final angle is added exactly once. From 208 to 253 the steps reach 252, then 256 is clamped
    // to 253 and the loop ends; without the clamp, the wedge would run into its neighbour.
    for (float a = fromDegrees;; a += 4.0f) {
        const Vector2 d = Direction(std::fmin(a, toDegrees));
        points.push_back({0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f});
        if (a >= toDegrees) break;
    }
    auto art = std::make_shared<engine::VectorArt>();
    art->Polygon(std::move(points));
    return engine::Sprite::FromArt("Dial wedge", std::move(art));
}

// The multiplier dial: one wedge per sector, lighter the larger the multiplier, with its number.
void Dial(GameObject& root) {
    struct Sector {
        float from, to;
        int multiplier;
        UIColors color;
    };
    // The bounds repeat those of MultiRV::SectorMultiplier and must change together with them, or
    // the needle would stand on one number while another is offered. The sectors span 28, 45, 45
    // and 62 degrees, so x5 is the narrowest target and x2 the widest.
    const Sector sectors[] = {{180, 208, 5, UIColors::red},
                              {208, 253, 4, UIColors::purple},
                              {253, 298, 3, UIColors::blue},
                              {298, 360, 2, UIColors::green}};
    GameObject& dial = Box("Dial", root, kHub, {kDialRadius * 2.0f, kDialRadius * 2.0f});
    // A half disc behind the sectors, in a box 428 units wide against the dial's 400, which leaves
    // a border of 14 units.
    auto& rim = Box("Rim", dial, {0.0f, 0.0f}, {kDialRadius * 2.0f + 28.0f, kDialRadius * 2.0f + 28.0f})
                    .AddComponent<engine::Image>();
    rim.sprite = Wedge(180.0f, 360.0f);
    rim.color = StandardAssets::Resources::GetColors(
        StandardAssets::CurrentLook().panel)[StandardAssets::kBackground];
    // Decoration takes no pointer hits, so it cannot swallow a press meant for a control.
    rim.raycastTarget = false;
    for (const Sector& s : sectors) {
        auto& wedge = StandardAssets::UiObject("Sector x" + std::to_string(s.multiplier), dial)
                          .AddComponent<engine::Image>();
        // The wedge's points are relative to the whole disc, so the sectors line up around the hub
        // without positions of their own.
        wedge.sprite = Wedge(s.from, s.to);
        wedge.color = StandardAssets::Resources::GetColors(s.color)[StandardAssets::kFront];
        wedge.raycastTarget = false;
        // The number goes on the sector's middle angle: for x5 that is (180 + 208) / 2 = 194
        // degrees, about (140, 35) from the hub.
        const Vector2 d = Direction((s.from + s.to) * 0.5f);
        auto& number =
            StandardAssets::KitText(dial, "Multiplier", std::string("x").append(std::to_string(s.multiplier)),
                                    40, StandardAssets::LabelColorOn(s.color));
        StandardAssets::Place(*number.rectTransform(), StandardAssets::kMiddle,
                              {d.x * kNumberRadius, d.y * kNumberRadius}, {90.0f, 50.0f});
        number.gameObject().AddComponent<engine::Outline>().effectColor = engine::Color(0, 0, 0, 0.35f);
    }
}

}  // namespace

MultiRV& BuildRewardOffer(GameObject& winPanel) {
    GameObject& root = Box("RewardOffer", winPanel, kOfferAt, {600.0f, 700.0f});  // the unlock bar above
    // The references are filled in step by step below; MultiRV tests each of them before use, so
    // an unset one is skipped.
    auto& offer = root.AddComponent<MultiRV>();
    offer.value = kOfferBaseCoins;

    Dial(root);
    GameObject& needle = Box("Needle", root, kHub, {kNeedleLength, 18.0f});
    // The pivot moves to the right end, so the needle turns about that end and extends to the left
    // at 0 degrees, as Direction assumes.
    RectTransform::Of(needle).SetPivot({1.0f, 0.5f});
    // The anchored position is that of the pivot, so this puts the needle's right end on the hub.
    RectTransform::Of(needle).SetAnchoredPosition(kHub);
    auto& needleImage = needle.AddComponent<engine::RoundedImage>();
    // Half the needle's height of 18, which rounds its ends fully; the hub's 27 is likewise half
    // of 54 and makes it a circle.
    needleImage.SetRadius(9.0f);
    needleImage.color = engine::Color(0.12f, 0.12f, 0.16f, 1.0f);
    needleImage.raycastTarget = false;
    auto& hub = Box("Hub", root, kHub, {54.0f, 54.0f}).AddComponent<engine::RoundedImage>();
    hub.SetRadius(27.0f);
    hub.color = needleImage.color;
    hub.raycastTarget = false;
    auto& swing = needle.AddComponent<engine::Animator>();
    swing.SetController(NeedleController());
    // The first key of the swing, so the needle already stands inside the dial before the
    // animation moves it.
    needle.transform().SetLocalEulerAngles({0.0f, 0.0f, 181.0f});
    // The transform MultiRV reads is the one the animator turns; disabling the animator through
    // anim leaves the needle at the angle the player stopped it on.
    offer.rotate = &needle.transform();
    offer.anim = &swing;

    // The amount with its coin: the number ends just left of the centre, the coin follows it.
    auto& value = StandardAssets::KitText(root, "Value", "", 56, engine::Color::white());
    // Right-aligned, so longer amounts grow to the left and the coin can stay put: the text box
    // ends at -142 + 150 = 8 and the coin begins at 44 - 28 = 16.
    value.alignment = engine::TextAnchor::MiddleRight;
    StandardAssets::Place(*value.rectTransform(), StandardAssets::kMiddle, {kValueAt.x - 142.0f, kValueAt.y},
                          {300.0f, 70.0f});
    value.gameObject().AddComponent<engine::Outline>().effectColor = engine::Color(0, 0, 0, 0.35f);
    offer.txtValue = &value;
    StandardAssets::CoinIcon(
        Box("ValueCoin", root, {kValueAt.x + 44.0f, kValueAt.y - 2.0f}, {kCoinSide, kCoinSide}), kCoinSide);

    // The label here is only a starting text; RefreshText replaces it with MultiRV's own prefix
    // and the current multiplier.
    StandardAssets::ButtonScript& button =
        StandardAssets::KitButton(root, "OfferButton",
                                  {.size = StandardAssets::UIButtonSize::Large,
                                   .color = UIColors::gold,
                                   .height = StandardAssets::UIButtonHeight::biggest,
                                   .icon = StandardAssets::UIIcon::Ad,
                                   .iconOn = true,
                                   .vfx = StandardAssets::UIVFX::glow,
                                   .text = "Get x2",
                                   .fontSize = 48});
    RectTransform::Of(button.gameObject()).SetAnchoredPosition({0.0f, -40.0f});
    // Captures a reference that can be tested, so a click arriving after the offer is gone does
    // nothing.
    OnClick(button, [o = engine::Ref<MultiRV>(&offer)] {
        if (MultiRV* target = o.get()) target->Click();
    });
    offer.button = &button.gameObject();
    offer.txtGet = button.button.buttonText.get();
    // A marker without size at the button's centre, from which the coin flight starts.
    offer.trIconStart = &Box("IconStart", button.gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}).transform();

    // The panel's own way on, a light link at its foot, is the offer's no-thanks link: one way on, not two
    // that do the same.
    if (engine::Transform* plain = winPanel.transform().Find("Continue")) {
        // Both references name the same object: OnEnable hides it and NoThanks reveals it later,
        // while SetValue shows it at once when there is no offer. It gets no click handler here
        // and keeps the action it already has.
        offer.normalButton = &plain->gameObject();
        offer.noThanks = &plain->gameObject();
        return offer;
    }
    // Only for panels without a "Continue" child. The link calls ClickNoThanks, and normalButton
    // stays unset.
    StandardAssets::ButtonScript& noThanks =
        StandardAssets::KitButton(root, "NoThanks",
                                  {.size = StandardAssets::UIButtonSize::Small,
                                   .transparent = true,
                                   .text = "No, thanks",
                                   .fontSize = 32});
    RectTransform::Of(noThanks.gameObject()).SetAnchoredPosition({0.0f, -170.0f});
    OnClick(noThanks, [o = engine::Ref<MultiRV>(&offer)] {
        if (MultiRV* target = o.get()) target->ClickNoThanks();
    });
    offer.noThanks = &noThanks.gameObject();
    return offer;
}
std::vector<MultiRV*> AddRewardOffers(StandardAssets::GameScript& flow) {
    std::vector<MultiRV*> offers;
    // Versions without a win panel are skipped, so the list can be shorter than the versions and
    // an index does not identify one. The pointers refer to components on the panels; the caller
    // does not own them.
    for (StandardAssets::GameScript::Version* variant : {&flow.Amur, &flow.Koala, &flow.Viper, &flow.Cat})
        if (variant->winPanel) offers.push_back(&BuildRewardOffer(*variant->winPanel));
    return offers;
}

}  // namespace GenoSprint
