#pragma once
// A clickable control: runs its onClick list when a press and release both land on it while it and the
// canvas groups above it are interactable. Tracks whether it is held down so the look can follow.
#include "platform/core/Action.h"
#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
};

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    EventList onClick;
    Ref<Graphic> targetGraphic;  // tinted by the colours
    ColorBlock colors;

    // Own flag, groups above, active and enabled.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The tint for the current state (disabled, pressed or normal).
    Color currentTint() const;
    // Runs onClick as a tap would.
    void Press();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnDisable() override { pressed_ = false; }
    void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic); }

private:
    bool pressed_ = false;
};

}  // namespace engine
