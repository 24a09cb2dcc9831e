#pragma once
// The points where the lab hands over to the race built on top of it. Each hook is empty until the race
// connects it at start-up (ConnectRace, called from app/Subsystems.cpp); while empty, the lab's behaviour
// simply stops at that call.
#include <functional>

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

    /// Disconnects every hook.
    static void Clear() {
        dinosaurStarted = {};
        canFly = {};
        canJump = {};
        startPressed = {};
        equipRivals = {};
        handOver = {};
    }
};

}  // namespace GenoSprint
