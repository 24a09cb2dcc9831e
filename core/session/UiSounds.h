#pragma once
// The sounds the session core and the design kit ask for (buttons, toggles, panels, the countdown). They
// sit below the scene's sound manager, so they ask through this hook, which the game connects once at
// start-up; unconnected, a request plays nothing.
#include <cstdint>

namespace StandardAssets {

enum class UiSound : std::int32_t {
    Press,
    Release,
    ToggleOn,
    ToggleOff,
    PanelPop,
    CountdownBeep,
    CountdownGo
};

struct UiSounds {
    static inline void (*play)(UiSound sound) = nullptr;
    static void Play(UiSound sound) {
        if (play) play(sound);
    }
};

}  // namespace StandardAssets
