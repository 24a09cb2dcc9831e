#pragma once
// Appearance animations of the UI, on real time: an element that pops up to a little over its size and
// settles back whenever it is shown, a list that shows its groups one after another, and a full-screen image
// that fades in.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class CanvasGroup;
}

namespace StandardAssets {

/// The squared distance within which an animated scale has arrived (0.00001 apart).
inline constexpr float kScaleArrived = 9.9999994e-11f;

class AnimationPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> tr;
    engine::Vector3 currentScale = engine::Vector3::one();
    bool startAnimation = false;
    bool animationUp = false;
    /// A panel pops in with a sound; small elements (stage points, buttons) pop in silently.
    bool popSound = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    /// One frame of the animation.
    void Step(float dt);

private:
    // One frame's move of the scale towards `target`; true when it has arrived.
    bool MoveScale(engine::Vector3 target, float dt);
};

class AnimationPopupList : public engine::Behaviour {
public:
    struct Child {
        std::vector<engine::Ref<engine::GameObject>> childElement;
    };
    struct Parent {
        std::vector<Child> childList;
    };

    Parent parentList;
    int currentIndex = 0;

    void OnEnable() override { Init(); }
    void OnDisable() override { DisableAllChildren(); }
    /// Hides every object of the list and starts showing the groups again from the first.
    void Init();
    void ActivateElement();

private:
    void ActivateAll();
    void DisableAllChildren();
    static void ActivateGroup(Child& group);
};

class ImageFadeIn : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool animationStart = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace StandardAssets
