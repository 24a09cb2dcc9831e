// Haptic pulses: gated by the device probe, the player's option and a throttle of one pulse per
// Config::GameSettings.hapticTime.
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Initialize.h"
#include "platform/device/Application.h"
#include "platform/sdk/Sdk.h"

namespace StandardAssets {

namespace {
engine::HapticImpact ImpactOf(HapticKind kind) {
    return kind == HapticKind::LightImpact ? engine::HapticImpact::Light : engine::HapticImpact::Medium;
}
}  // namespace

void SA::PlayHaptic(HapticKind kind) {
    if (!Values::hapticAvailable || !Values::hapticOn || !Initialize::hapticReady) return;
    engine::Sdk::haptics().Impact(ImpactOf(kind));
    Initialize::hapticReady = false;
}

void SA::Hide::IsHapticAvailable() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    engine::Handheld::Vibrate();
    Values::hapticAvailable = true;
    PlayHaptic(HapticKind::LightImpact);
}

}  // namespace StandardAssets
