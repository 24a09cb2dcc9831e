#pragma once
// Settings: screen multipliers for touch input, computed once per process from the first screen size.
#include "platform/object/Component.h"

// The class-level state of Settings.
struct SettingsState {
    /// Drag sensitivity of the lab input.
    float sens = 0.01f;
    /// 720 / screen width in pixels.
    float mulX = 1.0f;
    /// 1280 / screen height in pixels.
    float mulY = 1.0f;
    bool once = false;
};

class Settings : public engine::Behaviour {
public:
    // Class-level state: every default written once, in SettingsState; a reset assigns a fresh one.
    static inline SettingsState state;
    static inline float& sens = state.sens;
    static inline float& mulX = state.mulX;
    static inline float& mulY = state.mulY;
    static inline bool& once = state.once;

    void Awake() override;
};
