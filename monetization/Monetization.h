#pragma once
// How the game's analytics and ads plug into the session core and the scenes.
//
//   ConnectMonetization();                   once at start-up: the session core's analytics hooks
//   AddAdController(bootObject);             the boot object, which survives scene loads, carries the ads
//   AddAnalytics(scene parent);              every game scene: the event router and the level events
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GenoSprint {

/// Connects SA::Hooks: level start and end events, SA::SendEvents, the next-scene event of a scene reload.
void ConnectMonetization();

/// The game scene's analytics object: the event router (EventScript) and the level events (GameManager).
engine::GameObject& AddAnalytics(engine::Transform* parent = nullptr);

}  // namespace GenoSprint
