#pragma once
// The race's animation assets (resources/race/anim/<name>.json), read once per process, and the small
// look components of the course.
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

/// Scrolls the texture of a renderer's material along the track, as a moving treadmill belt.
class TextureScroll : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> renderer;
    engine::Vector2 speed{0.0f, -1.2f};

    void Update() override;
};

}  // namespace GenoSprint
