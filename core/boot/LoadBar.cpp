/*
 * Finds the image once in Start and moves its fill every frame; without an image it does nothing.
 */
#include "core/boot/LoadBar.h"

#include "core/boot/LoadScript.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"

namespace StandardAssets {

void LoadBar::Start() {
    image = gameObject().GetComponent<engine::Image>();
}

void LoadBar::LateUpdate() {
    if (image == nullptr) return;
    // A frame of 0.02 s moves the fill by at most 0.1, so a jump in progress still glides.
    image->SetFillAmount(engine::Mathf::MoveTowards(image->fillAmount(), LoadScript::loadProgress,
                                                    kFillSpeed * engine::Time::unscaledDeltaTime()));
}

}  // namespace StandardAssets
