#pragma once
// The registry of process-wide state. Each subsystem adds the reset of its own static state once (the game
// adds every subsystem's in app/Subsystems.cpp). A host that runs several sessions in one process (tests,
// benchmarks, tools) resets between them, so that each session starts as a fresh process; the game itself
// never does.
namespace StandardAssets {

/// Adds a reset to the registry; adding the same function again changes nothing.
void AddProcessStateReset(void (*reset)());

/// The runtime's and the core's state first, then every added reset in the order it was added.
void ResetProcessState();

}  // namespace StandardAssets
