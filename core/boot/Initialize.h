#pragma once
// Initialize: the boot object. Runs the once-only boot step (load the save, start the SDKs, probe haptics,
// ask for consent, save), applies light and quality settings, survives scene loads and re-arms the haptic
// throttle. A boot object met in a later scene removes itself but still applies the settings.
#include "platform/object/Component.h"

namespace StandardAssets {

// The class-level state of Initialize.
struct BootState {
    /// A boot object has been kept for this process.
    bool scriptExists = false;
    /// The next haptic pulse may play; cleared by every pulse, set again after
    /// Config::GameSettings.hapticTime.
    bool hapticReady = true;
};

class Initialize : public engine::Behaviour {
public:
    enum class Quality { High = 0, Low = 1 };

    // Class-level state: every default written once, in BootState; a reset assigns a fresh one.
    static inline BootState state;
    static inline bool& scriptExists = state.scriptExists;
    static inline bool& hapticReady = state.hapticReady;

    /// Unscaled seconds since the last pulse, while the throttle is closed.
    float hapticTime = 0.0f;

    void Awake() override;
    void LateUpdate() override { CheckHaptic(); }

    void Init();
    void ExecuteOnlyOnce();
    void LoadSocialSdk();
    void SetLightSettings();
    static Quality GetQuality();
    void SetQualitySettings();
    void CheckHaptic();
};

}  // namespace StandardAssets
