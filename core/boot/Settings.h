#pragma once
// Settings: screen multipliers for touch input, computed once per process from the first screen size.
#include "platform/object/Component.h"

class Settings : public engine::Behaviour {
public:
    /// Drag sensitivity of the lab input.
    static inline float sens = 0.01f;
    /// 720 / screen width in pixels.
    static inline float mulX = 1.0f;
    /// 1280 / screen height in pixels.
    static inline float mulY = 1.0f;
    static inline bool once = false;

    void Awake() override;
};
