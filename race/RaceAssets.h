#pragma once
// The race's animation assets (resources/race/anim/<name>.json), read once per process.
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"

namespace engine {
class Renderer;
}

namespace GenoSprint {

/// The race controller of that name; null (with the loader's log line) when it is missing or broken.
engine::ControllerPtr RaceController(const std::string& name);

/// Registers the operations that the race's animation events call.
void RegisterRaceAnimationEvents();

}  // namespace GenoSprint
