#pragma once
// How the game's analytics and ads plug into the session core and the scenes.
//
//   ConnectMonetization();   once at start-up: the session core's analytics hooks
//   AddMonetization();       while each game scene is built: its analytics object, and the process's ad
//                            controller the first time
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace StandardAssets {
class AdScript;
}

namespace GenoSprint {

/// Connects SA::Hooks: level start and end events, SA::SendEvents, the next-scene event of a scene reload.
void ConnectMonetization();

/// The process-wide state of analytics and ads back to a fresh process's (the process state registry).
void ResetMonetizationState();

/// The game scene's analytics object and, once per process, the ad controller.
void AddMonetization();

/// The process's ad controller, on an object of its own that survives scene loads; made on first use. The
/// SDK starts with it, so the interstitial cooldown counts from the first game scene.
StandardAssets::AdScript& EnsureAdController();

/// The game scene's analytics object: the event router (EventScript) and the level events (GameManager).
engine::GameObject& AddAnalytics(engine::Transform* parent = nullptr);

}  // namespace GenoSprint
