#include "monetization/RewardOfferPanel.h"

#include <memory>
#include <string>

#include "core/session/GameScript.h"
#include "monetization/MultiRV.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace GenoSprint {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

GameObject& Box(const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
    RectTransform& rect = RectTransform::CreateObject(name, &parent.transform());
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect.gameObject();
}

engine::Text& Label(const std::string& name, GameObject& parent, Vector2 position, int fontSize) {
    auto& label = Box(name, parent, position, {400.0f, 80.0f}).AddComponent<engine::Text>();
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.fontSize = fontSize;
    return label;
}

// Swings the needle from 181 to 359 degrees and back, every 2.4 s.
engine::ControllerPtr NeedleController() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "swing";
    clip->length = 2.4f;
    clip->Curve("", engine::CurveProperty::LocalEulerZ, {{0.0f, 181.0f}, {1.2f, 359.0f}, {2.4f, 181.0f}},
                engine::Interpolation::Smooth);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Needle";
    const int layer = controller->AddLayer("Base");
    controller->AddState(layer, "swing", clip, 1.0f, true);
    return controller;
}

// The tap area is a rounded image, so that the scene's look can give it corners and a colour.
void BindClick(GameObject& object, engine::Ref<MultiRV> offer, void (MultiRV::*method)()) {
    object.AddComponent<engine::RoundedImage>();
    object.AddComponent<engine::Button>().onClick.Add([offer, method] {
        if (MultiRV* target = offer.get()) (target->*method)();
    });
}

}  // namespace

MultiRV& BuildRewardOffer(GameObject& winPanel) {
    GameObject& root = Box("RewardOffer", winPanel, {0.0f, -150.0f}, {600.0f, 700.0f});
    auto& offer = root.AddComponent<MultiRV>();
    offer.value = kOfferBaseCoins;

    GameObject& needle = Box("Needle", root, {0.0f, 200.0f}, {16.0f, 220.0f});
    needle.AddComponent<engine::Image>();
    auto& swing = needle.AddComponent<engine::Animator>();
    swing.SetController(NeedleController());
    needle.transform().SetLocalEulerAngles({0.0f, 0.0f, 181.0f});
    offer.rotate = &needle.transform();
    offer.anim = &swing;

    GameObject& button = Box("OfferButton", root, {0.0f, -60.0f}, {440.0f, 140.0f});
    BindClick(button, &offer, &MultiRV::Click);
    offer.button = &button;
    offer.txtGet = &Label("Get", button, {0.0f, 25.0f}, 48);
    offer.txtValue = &Label("Value", button, {0.0f, -30.0f}, 40);
    offer.trIconStart = &Box("IconStart", button, {0.0f, 0.0f}, {0.0f, 0.0f}).transform();

    GameObject& noThanks = Box("NoThanks", root, {0.0f, -240.0f}, {300.0f, 70.0f});
    BindClick(noThanks, &offer, &MultiRV::ClickNoThanks);
    Label("Text", noThanks, {0.0f, 0.0f}, 32).SetText("NO, THANKS");
    offer.noThanks = &noThanks;

    if (engine::Transform* plain = winPanel.transform().Find("Continue"))
        offer.normalButton = &plain->gameObject();
    return offer;
}

std::vector<MultiRV*> AddRewardOffers(StandardAssets::GameScript& flow) {
    std::vector<MultiRV*> offers;
    for (StandardAssets::GameScript::Version* variant : {&flow.Amur, &flow.Koala, &flow.Viper, &flow.Cat})
        if (variant->winPanel) offers.push_back(&BuildRewardOffer(*variant->winPanel));
    return offers;
}

}  // namespace GenoSprint
