#pragma once
// Where the subsystems built on the session core plug into the game.
namespace GenoSprint {

struct GameSceneObjects;

/// Adds every subsystem's reset to the process state registry (core/session/ProcessState.h); once is enough.
void AddProcessStateResets();

/// The whole process back to a fresh one's state, every subsystem included. Hosts that run several sessions
/// in one process (tests, benchmarks, tools) call it between them.
void ResetProcess();

/// Connects the session core's hooks (StandardAssets::SA::Hooks) to the subsystems. Called once at start-up.
void ConnectSubsystems();

/// Adds each subsystem's objects to the game scene while it is built, after the session objects and before
/// the scene fade.
void ContributeToGameScene(GameSceneObjects& scene);

}  // namespace GenoSprint
