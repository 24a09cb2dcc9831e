/*
 * Scales pixels to a 720 by 1280 reference: a 1440 by 2560 screen gives 0.5 twice.
 */
#include "core/boot/Settings.h"

#include "platform/runtime/Screen.h"

void Settings::Awake() {
    if (once) return;
    mulX = 720.0f / static_cast<float>(engine::Screen::width());
    mulY = 1280.0f / static_cast<float>(engine::Screen::height());
    once = true;
}
