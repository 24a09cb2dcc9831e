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

    // Every hook, each empty until its subsystem connects it.
    struct Set {
        /// A lab dinosaur's first frame: the race registers it for the handover.
        std::function<void(LabPlayer& dinosaur)> dinosaurStarted;
        /// The dinosaur's parts decided whether its runner flies / jumps.
        std::function<void(LabPlayer& dinosaur, bool can)> canFly;
        std::function<void(LabPlayer& dinosaur, bool can)> canJump;

        /// Start pressed: the player's runner turns its animations on.
        std::function<void()> startPressed;
        /// Start pressed: the rivals are equipped from the owned DNA.
        std::function<void()> equipRivals;
        /// The screen is covered after start: the cameras switch and every runner takes its lab dinosaur.
        std::function<void()> handOver;

        /// The unlock button's reward: the unlock progress owns and saves the DNA and moves on to its next
        /// target. False when there is no progress in the scene to take it.
        std::function<bool(std::string_view dnaName)> unlock;
    };
    // Clear assigns a fresh set; each hook is read and connected under its own name.
    static inline Set connected;
    static inline std::function<void(LabPlayer& dinosaur)>& dinosaurStarted = connected.dinosaurStarted;
    static inline std::function<void(LabPlayer& dinosaur, bool can)>& canFly = connected.canFly;
    static inline std::function<void(LabPlayer& dinosaur, bool can)>& canJump = connected.canJump;
    static inline std::function<void()>& startPressed = connected.startPressed;
    static inline std::function<void()>& equipRivals = connected.equipRivals;
    static inline std::function<void()>& handOver = connected.handOver;
    static inline std::function<bool(std::string_view dnaName)>& unlock = connected.unlock;

    /// Disconnects every hook.
    static void Clear() { connected = {}; }
};

}  // namespace GenoSprint
