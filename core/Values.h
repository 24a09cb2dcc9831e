#pragma once
// Process-wide state of the game: the player's progress and options, which the save file carries across
// restarts, and the state of the level in play, which it does not. Read and written directly by name.
#include <cstdint>
#include <optional>

namespace StandardAssets {

// Every field of Values with its value at process start, written once.
struct ValuesState {
    // Saved.
    bool privacyPolicyAccepted = false;
    std::int32_t currentLevel = 0;  // zero-based; shown as currentLevel + 1
    std::int32_t allLevels = 0;     // level starts over the life of the installation
    std::int32_t money = 0;
    bool soundOn = true;
    bool hapticOn = true;
    bool firstStart = true;  // the first-time-start event has not been sent yet

    // Not saved.
    bool hapticAvailable = false;
    float neededTime = 0.0f;             // unscaled seconds in play in the current level
    std::optional<bool> levelCompleted;  // no value while the level is undecided
    float fillBar = 0.0f;
};

class Values {
public:
    static inline ValuesState state;
    // Saved.
    static inline bool& privacyPolicyAccepted = state.privacyPolicyAccepted;
    static inline std::int32_t& currentLevel = state.currentLevel;
    static inline std::int32_t& allLevels = state.allLevels;
    static inline std::int32_t& money = state.money;
    static inline bool& soundOn = state.soundOn;
    static inline bool& hapticOn = state.hapticOn;
    static inline bool& firstStart = state.firstStart;

    // Not saved.
    static inline bool& hapticAvailable = state.hapticAvailable;
    static inline float& neededTime = state.neededTime;
    static inline std::optional<bool>& levelCompleted = state.levelCompleted;
    static inline float& fillBar = state.fillBar;

    // Every field back to its value at process start.
    static void ResetToDefaults();
};

}  // namespace StandardAssets
