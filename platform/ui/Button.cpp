/*
 * Pointer callbacks and direct calls to Press both rest on IsInteractable, which is evaluated
 * afresh each time, so a button switched off between press and release shows the disabled tint and
 * drops the click.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Button::currentTint() const {
    Color c = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    return c * colors.colorMultiplier;
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
