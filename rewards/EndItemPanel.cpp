#include "rewards/EndItemPanel.h"

#include <utility>

#include "core/session/GameScript.h"
#include "monetization/MultiRV.h"
#include "platform/core/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "uikit/Buttons.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/VersionLook.h"

namespace GenoSprint::EndItem {

namespace {

using engine::GameObject;
using engine::Vector2;
using StandardAssets::kBottom;
using StandardAssets::kMiddle;

// Between the headline and the reward offer's dial.
constexpr Vector2 kBarPosition{0.0f, 298.0f};
constexpr Vector2 kBarSize{500.0f, 128.0f};
constexpr float kItemSide = 108.0f;
// Without a reward offer on the panel: the buttons at the foot, the link under them.
constexpr Vector2 kButtonPosition{0.0f, 200.0f};
constexpr Vector2 kLinkPosition{0.0f, 70.0f};
// The item's ad offer, a light link with the ad icon, right under the bar it fills.
constexpr Vector2 kOfferLinkPosition{0.0f, 165.0f};

// Makes the same Option call as the manager does after a rewarded ad. Without a level flow in the
// scene the click has no effect.
void GoOn() {
    if (StandardAssets::GameScript* flow = StandardAssets::GameScript::scr) flow->Option(0.0f);
}

engine::Color LabelColor() {
    return StandardAssets::LabelColorOn(StandardAssets::CurrentLook().panel);
}

// Both layers of the picture come from here, so the grey back and the coloured fill coincide
// exactly. Raycasts are off so that the picture takes no clicks.
engine::Image& ItemImage(GameObject& parent, const char* name) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name, &parent.transform());
    StandardAssets::Place(rect, kMiddle, {-160.0f, 0.0f}, {kItemSide, kItemSide});
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The bar: the item's picture, greyed, filling with colour from the bottom, beside its caption and label.
FillController& Bar(GameObject& winPanel) {
    GameObject& bar = StandardAssets::KitPanel(winPanel, "EndItemBar", kBarSize,
                                               StandardAssets::CurrentLook().panel, 10.0f);
    StandardAssets::Place(bar, kMiddle, kBarPosition, kBarSize);
    auto& controller = bar.AddComponent<FillController>();
    controller.imgFillBack = &ItemImage(bar, "ItemBack");
    engine::Image& front = ItemImage(bar, "ItemFill");
    front.type = engine::Image::Type::Filled;
    front.fillMethod = engine::Image::FillMethod::Vertical;
    front.fillOrigin = 0;
    front.SetFillAmount(0.0f);
    controller.imgFill = &front;
    engine::Text& caption = StandardAssets::KitText(bar, "Caption", "New DNA", 34, LabelColor());
    StandardAssets::Place(*caption.rectTransform(), kMiddle, {60.0f, 28.0f}, {300.0f, 46.0f});
    engine::Text& label = StandardAssets::KitText(bar, "Percent", "0%", 60, LabelColor());
    StandardAssets::Place(*label.rectTransform(), kMiddle, {60.0f, -24.0f}, {300.0f, 70.0f});
    controller.txtPercent = &label;
    return controller;
}

// Keeps the size the kit gave the button and sets its anchor and position. It stays hidden until
// ShowOutcome turns it on.
StandardAssets::ButtonScript& PanelButton(GameObject& winPanel, const char* name,
                                          const StandardAssets::ButtonStyle& style, Vector2 position) {
    StandardAssets::ButtonScript& button = StandardAssets::KitButton(winPanel, name, style);
    engine::RectTransform& rect = engine::RectTransform::Of(button.gameObject());
    StandardAssets::Place(rect, kBottom, position, rect.sizeDelta());
    button.gameObject().SetActive(false);
    return button;
}

StandardAssets::ButtonClick& ClickOf(StandardAssets::ButtonScript& button) {
    return *button.gameObject().GetComponent<StandardAssets::ButtonClick>();
}

// The panel's own continue link is the progress's way on: it shows once the bar has no more to say.
engine::GameObject* PanelWayOn(GameObject& winPanel) {
    engine::Transform* plain = winPanel.transform().Find("Continue");
    if (plain == nullptr) {
        engine::Log::Warning("SA: the win panel has no continue button; the end item bar brings none");
        return nullptr;
    }
    plain->gameObject().SetActive(false);
    return &plain->gameObject();
}

// With the reward offer on the panel its no-thanks link is the panel's one way on, and the ways on of the
// bar (collect, continue, later) are that same link: one light link at the foot, under the one primary
// action.
void ShareTheWayOn(EndItemManager& manager, GameObject& winPanel) {
    GameObject* link = PanelWayOn(winPanel);
    manager.buttonGet = link;
    manager.buttonNoThanks = link;
    manager.buttonContinue = link;
}

void OwnWaysOn(EndItemManager& manager, GameObject& winPanel, const StandardAssets::VersionLook& look) {
    StandardAssets::ButtonScript& get = PanelButton(winPanel, "EndItemGet",
                                                    {.size = StandardAssets::UIButtonSize::Large,
                                                     .color = look.action,
                                                     .height = StandardAssets::UIButtonHeight::big,
                                                     .vfx = StandardAssets::UIVFX::gloss,
                                                     .text = "Collect",
                                                     .fontSize = 44},
                                                    kButtonPosition);
    ClickOf(get).onClick.Add(&GoOn);
    manager.buttonGet = &get.gameObject();
    StandardAssets::ButtonScript& later = PanelButton(
        winPanel, "EndItemNoThanks",
        {.size = StandardAssets::UIButtonSize::Small, .transparent = true, .text = "Later", .fontSize = 32},
        kLinkPosition);
    ClickOf(later).onClick.Add(&GoOn);
    manager.buttonNoThanks = &later.gameObject();
    if (GameObject* plain = PanelWayOn(winPanel)) {
        engine::RectTransform& rect = engine::RectTransform::Of(*plain);
        StandardAssets::Place(rect, kBottom, kButtonPosition, rect.sizeDelta());
        manager.buttonContinue = plain;
    }
}

}  // namespace

EndItemManager& BuildEndItemProgress(GameObject& winPanel, std::vector<EndItemManager::EndItem> items) {
    // On an object of its own: the panel is hidden until the level is won, and the manager must search for
    // its target, and be there for the lab, from the start.
    GameObject& root = GameObject::Create("EndItemManager");
    auto& manager = root.AddComponent<EndItemManager>();
    manager.endItems = std::move(items);
    manager.fillController = &Bar(winPanel);

    StandardAssets::ButtonScript& withAd = PanelButton(winPanel, "EndItemGetWithAds",
                                                       {.size = StandardAssets::UIButtonSize::Medium,
                                                        .icon = StandardAssets::UIIcon::Ad,
                                                        .iconOn = true,
                                                        .transparent = true,
                                                        .text = "Get it",
                                                        .fontSize = 36},
                                                       kOfferLinkPosition);
    StandardAssets::Place(withAd.gameObject(), kMiddle, kOfferLinkPosition,
                          engine::RectTransform::Of(withAd.gameObject()).sizeDelta());
    manager.buttonGetWithAds = &withAd.gameObject();
    manager.buttonWithAd = &ClickOf(withAd);

    if (winPanel.GetComponentInChildren<MultiRV>(true) != nullptr)
        ShareTheWayOn(manager, winPanel);
    else
        OwnWaysOn(manager, winPanel, StandardAssets::CurrentLook());
    return manager;
}

}  // namespace GenoSprint::EndItem
