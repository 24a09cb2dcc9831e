/*
 * Turns each haptic pulse into a single page vibration of a fixed length in milliseconds.
 */
#include "web/PageHaptics.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, gs_page_can_vibrate, (), {
    return typeof navigator.vibrate === "function" && /Android/i.test(navigator.userAgent) ? 1 : 0;
});
EM_JS(void, gs_page_vibrate, (int milliseconds), {
    GenoSprintPage.vibrate(milliseconds);
});
// clang-format on

namespace engine::web {

namespace {

constexpr int kLightMs = 12;
constexpr int kMediumMs = 25;
constexpr int kHeavyMs = 40;
constexpr int kSelectionMs = 6;
constexpr int kVibrationMs = 60;

}  // namespace

// Callers ask this before offering the service, because IsSupported answers true whatever the
// browser.
bool PageHaptics::PageCanVibrate() {
    return gs_page_can_vibrate() != 0;
}

void PageHaptics::Impact(HapticImpact kind) {
    // A kind that is neither Light nor Medium gets the longest impact, 40 ms.
    gs_page_vibrate(kind == HapticImpact::Light    ? kLightMs
                    : kind == HapticImpact::Medium ? kMediumMs
                                                   : kHeavyMs);
}

void PageHaptics::Selection() {
    gs_page_vibrate(kSelectionMs);
}

void PageHaptics::Vibrate() {
    gs_page_vibrate(kVibrationMs);
}

}  // namespace engine::web
