/*
 * Plays the UI's appearance effects: a scale pop, a group-by-group reveal and an alpha fade.
 * Enabling a component starts its effect; the pop and the fade then advance in LateUpdate on
 * unscaled time, while the list keeps scheduling its own next call. Awake has to run before
 * OnEnable, because it captures the resting scale and the canvas group that the later calls use.
 * Speeds are read from Config::AnimationSettings at each use, so a changed setting also affects an
 * effect already under way.
 */
#include "uikit/Animations.h"

#include "core/Config.h"
#include "core/session/UiSounds.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace StandardAssets {

// [SECTION] AnimationPopup

void AnimationPopup::Awake() {
    tr = &transform();
    // The resting scale must be taken here, before OnEnable sets the scale to zero; each later
    // showing returns to this value.
    currentScale = transform().localScale();
}

void AnimationPopup::OnEnable() {
    startAnimation = true;
    animationUp = true;
    // Under the plain fade style an element has no scale animation, so it shows at its own size at once.
    const bool popping = Config::AnimationSettings.animationStyle != AnimationStyle::Fade;
    transform().SetLocalScale(popping ? engine::Vector3::zero() : currentScale);
    if (popSound) UiSounds::Play(UiSound::PanelPop);
}

void AnimationPopup::LateUpdate() {
    Step(engine::Time::unscaledDeltaTime());
}

// Moves twice per frame: a proportional step, fast at first, then a fixed one that closes the
// remainder, which the proportional step alone would only approach. With dt * speed = 0.2 and one
// axis 1 away, the first leaves 0.8 and the second 0.6.
bool AnimationPopup::MoveScale(engine::Vector3 target, float dt) {
    engine::Transform* t = tr.get();
    if (t == nullptr) return false;
    const float speed = Config::AnimationSettings.popupSpeed;
    engine::Vector3 scale = t->localScale();
    scale = scale + (target - scale) * engine::Mathf::Clamp01(dt * speed);
    scale = engine::Vector3::MoveTowards(scale, target, dt * speed);
    t->SetLocalScale(scale);
    return (scale - target).sqrMagnitude() < kScaleArrived;
}

void AnimationPopup::Step(float dt) {
    if (!startAnimation) return;
    switch (Config::AnimationSettings.animationStyle) {
        case AnimationStyle::Popup:
            if (animationUp) {
                if (MoveScale(currentScale * Config::AnimationSettings.animationPopupScaleUp, dt))
                    animationUp = false;
            } else if (MoveScale(currentScale, dt)) {
                startAnimation = false;
                animationUp = true;
            }
            break;
        case AnimationStyle::PopupUpOnly:
            // This style grows straight to the resting scale, so arriving there ends it without a
            // settling phase.
            if (animationUp && MoveScale(currentScale, dt)) startAnimation = false;
            break;
        default:
            break;
    }
}

// [SECTION] AnimationPopupList

void AnimationPopupList::Init() {
    // A restart replaces the showing in progress: two of them would show two groups per interval.
    CancelInvoke<&AnimationPopupList::ActivateElement>();
    DisableAllChildren();
    currentIndex = 0;
    if (Config::AnimationSettings.animationPopupListActive)
        Invoke<&AnimationPopupList::ActivateElement>(Config::AnimationSettings.popupListSpeed);
    else
        ActivateAll();
}

void AnimationPopupList::ActivateGroup(Child& group) {
    for (engine::Ref<engine::GameObject>& element : group.childElement) {
        if (engine::GameObject* go = element.get())
            go->SetActive(true);
        else
            engine::Log::Warning("SA: AnimationPopupList - Null: a scene object of the list is missing");
    }
}

// Each call shows one group and schedules the next. With three groups a fourth call finds the
// index past the end and stops the chain.
void AnimationPopupList::ActivateElement() {
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= parentList.childList.size()) return;
    Child& group = parentList.childList[static_cast<std::size_t>(currentIndex)];
    ++currentIndex;
    ActivateGroup(group);
    Invoke<&AnimationPopupList::ActivateElement>(Config::AnimationSettings.popupListSpeed);
}

void AnimationPopupList::ActivateAll() {
    for (Child& group : parentList.childList) ActivateGroup(group);
}

void AnimationPopupList::DisableAllChildren() {
    for (Child& group : parentList.childList)
        for (engine::Ref<engine::GameObject>& element : group.childElement)
            if (engine::GameObject* go = element.get()) go->SetActive(false);
}

// [SECTION] ImageFadeIn

void ImageFadeIn::Awake() {
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    engine::RectTransform::Of(gameObject())
        .SetSizeDelta({2.0f * static_cast<float>(engine::Screen::width()),
                       2.0f * static_cast<float>(engine::Screen::height())});
}

void ImageFadeIn::OnEnable() {
    if (!Config::AnimationSettings.animationFadeInOn) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(0.0f);
    animationStart = true;
}

// Nothing here clears animationStart, so alpha is still pulled towards 1 after it has arrived. At
// a fadeInSpeed of 2 the fade from 0 takes half a second.
void ImageFadeIn::LateUpdate() {
    if (!animationStart) return;
    if (engine::CanvasGroup* group = canvasGroup.get())
        group->SetAlpha(engine::Mathf::MoveTowards(
            group->alpha(), 1.0f, engine::Time::unscaledDeltaTime() * Config::AnimationSettings.fadeInSpeed));
}

}  // namespace StandardAssets
