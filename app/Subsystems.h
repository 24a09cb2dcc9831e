#pragma once
// Where the subsystems built on the session core plug into the game.
namespace GenoSprint {

struct GameSceneObjects;

/// Connects the session core's hooks (StandardAssets::SA::Hooks) to the subsystems. Called once at start-up.
void ConnectSubsystems();

/// Adds each subsystem's objects to the game scene while it is built, after the session objects and before
/// the scene fade.
void ContributeToGameScene(GameSceneObjects& scene);

}  // namespace GenoSprint
