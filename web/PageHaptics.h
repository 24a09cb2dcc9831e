#pragma once
// The game's haptic pulses as the page's vibrations (navigator.vibrate): a light impact a short buzz, a
// medium one longer. Phones whose browser offers no vibration (and desktops) play nothing.
#include "platform/sdk/Haptics.h"

namespace engine::web {

class PageHaptics : public HapticService {
public:
    // The page runs on an Android phone whose browser can vibrate.
    static bool PageCanVibrate();

    bool IsSupported() const override { return true; }
    void Impact(HapticImpact kind) override;
    void Selection() override;
    void Vibrate() override;
};

}  // namespace engine::web
