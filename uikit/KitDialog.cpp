/*
 * Builds a modal message in layers: a veil, a panel over it, then ribbon, message and close button
 * inside the panel. KitDialog reads the current look once and passes its colours to the helpers,
 * so the parts match. Closing hides the dialog and does not destroy it, so the returned object
 * stays under the parent until its owner removes it.
 */
#include "uikit/KitDialog.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "uikit/Animations.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"
#include "uikit/LabelContrast.h"
#include "uikit/Resources.h"
#include "uikit/VersionLook.h"

namespace StandardAssets {

namespace {

// The message box takes its width from here too: 620 - 80 = 540, which leaves 40 on either side.
constexpr engine::Vector2 kPanelSize{620.0f, 600.0f};
constexpr float kRibbonWidth = 460.0f;

void DialogVeil(engine::GameObject& dialog, UIColors panel) {
    auto& veil = UiObject("Veil", dialog).AddComponent<engine::Image>();
    veil.color = Resources::GetColors(panel)[kBackground].WithAlpha(0.75f);
}

void DialogTitle(engine::GameObject& panel, const std::string& title, UIColors accent) {
    engine::GameObject& ribbon = KitPanel(panel, "Ribbon", {kRibbonWidth, 96.0f}, accent, 10.0f);
    Place(ribbon, kTop, {0.0f, 44.0f}, {kRibbonWidth, 96.0f});
    engine::Text& text = KitText(ribbon, "Title", title, 48, LabelColorOn(accent));
    Place(*text.rectTransform(), kMiddle, {0.0f, 4.0f}, {kRibbonWidth - 40.0f, 80.0f});
}

// The message in the kit's font as written: a sentence or three read more easily than in capitals.
void DialogMessage(engine::GameObject& panel, const std::string& message, UIColors color) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject("Message", &panel.transform());
    Place(rect, kMiddle, {0.0f, 20.0f}, {kPanelSize.x - 80.0f, 330.0f});
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.font = Resources::GetFont();
    text.SetText(message);
    text.fontSize = 30;
    text.color = engine::Color::white();
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // Text beyond the 330 high box spills over its edge instead of being cut off.
    text.verticalOverflow = engine::VerticalWrapMode::Overflow;
    text.raycastTarget = false;
    rect.gameObject().AddComponent<engine::Outline>().effectColor = Resources::GetColors(color)[kBackground];
}

}  // namespace

engine::GameObject& KitDialog(engine::GameObject& parent, const KitDialogText& text,
                              std::function<void()> onClose) {
    const VersionLook look = CurrentLook();
    engine::GameObject& dialog = UiObject("Dialog", parent);
    // The veil comes before the panel because later siblings draw on top.
    DialogVeil(dialog, look.panel);
    engine::GameObject& panel = KitPanel(dialog, "Panel", kPanelSize, look.panel);
    Place(panel, kMiddle, {0.0f, 0.0f}, kPanelSize);
    panel.AddComponent<AnimationPopup>().popSound = true;
    DialogTitle(panel, text.title, look.accent);
    DialogMessage(panel, text.message, look.panel);
    ButtonScript& button =
        KitButton(panel, "Close",
                  {.size = UIButtonSize::Medium, .color = look.action, .text = text.button, .fontSize = 44});
    engine::RectTransform& rect = engine::RectTransform::Of(button.gameObject());
    // Passing its own sizeDelta back keeps the size the button already has while it is moved.
    Place(rect, kBottom, {0.0f, 56.0f}, rect.sizeDelta());
    // The handler outlives this call, so it holds a Ref and tests it before use. The dialog is
    // hidden before onClose runs, so onClose can open the next one without the old still showing;
    // an empty onClose is accepted.
    engine::Ref<engine::GameObject> shown(&dialog);
    button.gameObject().GetComponent<ButtonClick>()->onClick.Add([shown, onClose = std::move(onClose)] {
        if (shown) shown->SetActive(false);
        if (onClose) onClose();
    });
    return dialog;
}

}  // namespace StandardAssets
