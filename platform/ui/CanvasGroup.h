#pragma once
// Fades and gates a UI subtree: alpha multiplies into every graphic below; interactable and
// blocksRaycasts switch off buttons and tap catching below. Groups above count too unless
// ignoreParentGroups. A disabled group has no effect.
#include "platform/object/GameObject.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    // Animation clips reach the alpha as "CanvasGroup.alpha".
    CanvasGroup();
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the groups on the object and above it.
    static float AlphaOf(const GameObject& object);
    // Whether the groups on and above the object let it catch taps (blocksRaycasts, and visible: alpha > 0).
    static bool AllowsRaycast(const GameObject& object);
    // Whether the groups on and above the object let its controls react.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
