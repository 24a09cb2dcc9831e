#pragma once
// Driving the lab's animation controllers by name, as the animation assets define them.
#include <string_view>

namespace engine {
class Animator;
}

namespace GenoSprint::LabAnim {

/// With a transition the bool parameter of the name takes the value; otherwise the state of the name plays.
void SetOrShow(engine::Animator* animator, bool transition, std::string_view name, bool value);
void Play(engine::Animator* animator, std::string_view state);
/// Plays the state on the layer from the normalised time.
void PlayOnLayer(engine::Animator* animator, std::string_view state, int layer, float normalizedTime);
void SetBool(engine::Animator* animator, std::string_view name, bool value);
void SetEnabled(engine::Animator* animator, bool enabled);
/// Activates or deactivates the object the controller sits on.
void SetObjectActive(engine::Animator* animator, bool active);

}  // namespace GenoSprint::LabAnim
