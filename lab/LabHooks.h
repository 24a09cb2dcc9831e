#pragma once
// The points where the lab hands over to the race and the rewards built on top of it. Each hook is empty
// until its subsystem connects it at start-up (ConnectRace, ConnectRewards, called from app/Subsystems.cpp);
// while empty, the lab's behaviour simply stops at that call.
#include <functional>
#include <string_view>

namespace GenoSprint {

class LabPlayer;

struct LabHooks {
    LabHooks() = delete;

    /// A lab dinosaur's first frame: the race registers it for the handover.
    static inline std::function<void(LabPlayer& dinosaur)> dinosaurStarted;
    /// The dinosaur's parts decided whether its runner flies / jumps.
    static inline std::function<void(LabPlayer& dinosaur, bool can)> canFly;
    static inline std::function<void(LabPlayer& dinosaur, bool can)> canJump;

    /// Start pressed: the player's runner turns its animations on.
    static inline std::function<void()> startPressed;
    /// Start pressed: the rivals are equipped from the owned DNA.
    static inline std::function<void()> equipRivals;
    /// The screen is covered after start: the cameras switch and every runner takes its lab dinosaur.
    static inline std::function<void()> handOver;

    /// The unlock button's reward: the unlock progress owns and saves the DNA and moves on to its next
    /// target. False when there is no progress in the scene to take it.
    static inline std::function<bool(std::string_view dnaName)> unlock;

    /// Disconnects every hook.
    static void Clear() {
        dinosaurStarted = {};
        canFly = {};
        canJump = {};
        startPressed = {};
        equipRivals = {};
        handOver = {};
        unlock = {};
    }
};

}  // namespace GenoSprint
