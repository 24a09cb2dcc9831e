/*
 * StartFade sets the starting alpha, Update moves it each frame and Finish ends the run. The alpha
 * lives in the component, not in the image, so a fade without an image still ends and still fires
 * completionEvent.
 */
#include "core/boot/Fade.h"

#include "core/Config.h"
#include "core/boot/LoadScript.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"

namespace StandardAssets {

void Fade::Init() {
    scr = this;
    image = gameObject().GetComponent<engine::Image>();
    if (image != nullptr)
        color = image->color;
    else
        engine::Log::Error("SA: the scene fade '" + gameObject().name() + "' has no image; it fades unseen");
    StartFade(true);
}

void Fade::StartFade(bool fade) {
    ++LoadScript::maxOperation;
    fadeTo0 = fade;
    alpha = fade ? 1.0f : 0.0f;
    ApplyAlpha();
    animate = true;
}

void Fade::Update() {
    if (!animate) return;
    const float target = fadeTo0 ? 0.0f : 1.0f;
    alpha = engine::Mathf::MoveTowards(
        alpha, target, engine::Time::unscaledDeltaTime() * Config::AnimationSettings.fadeSceneSpeed);
    ApplyAlpha();
    // Exact comparison works because MoveTowards returns the target itself once it is within one
    // step.
    if (alpha == target) Finish();
}

void Fade::Finish() {
    animate = false;
    if (fadeTo0) {
        if (image != nullptr) image->raycastTarget = false;
    } else {
        // Only a fade to opaque fires the event; animate is already false here.
        completionEvent.InvokeOnceThenClear();
        if (image != nullptr) image->raycastTarget = true;
    }
    --LoadScript::maxOperation;
}

void Fade::OnDestroy() {
    --LoadScript::maxOperation;
    // The next scene's fade may have taken scr already, so only its current holder clears it.
    if (scr == this) scr = nullptr;
}

void Fade::ApplyAlpha() {
    color.a = alpha;
    if (image != nullptr) image->color = color;
}

}  // namespace StandardAssets
