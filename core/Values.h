#pragma once
// Process-wide state of the game: the player's progress and options, which the save file carries across
// restarts, and the state of the level in play, which it does not. Read and written directly by name.
#include <cstdint>
#include <optional>

namespace StandardAssets {

class Values {
public:
    // Saved.
    static inline bool privacyPolicyAccepted = false;
    static inline std::int32_t currentLevel = 0;  // zero-based; shown as currentLevel + 1
    static inline std::int32_t allLevels = 0;     // level starts over the life of the installation
    static inline std::int32_t money = 0;
    static inline bool soundOn = true;
    static inline bool hapticOn = true;
    static inline bool firstStart = true;  // the first-time-start event has not been sent yet

    // Not saved.
    static inline bool hapticAvailable = false;
    static inline float neededTime = 0.0f;             // unscaled seconds in play in the current level
    static inline std::optional<bool> levelCompleted;  // no value while the level is undecided
    static inline float fillBar = 0.0f;

    // Every field back to its value at process start.
    static void ResetToDefaults();
};

}  // namespace StandardAssets
