#include "lab/LabAnim.h"

namespace GenoSprint::LabAnim {

void SetOrShow(engine::Animator* animator, bool transition, std::string_view name, bool value) {
    if (transition) SetBool(animator, name, value);
    else Play(animator, name);
}

void Play(engine::Animator*, std::string_view) {}

void PlayOnLayer(engine::Animator*, std::string_view, int, float) {}

void SetBool(engine::Animator*, std::string_view, bool) {}

void SetEnabled(engine::Animator*, bool) {}

void SetObjectActive(engine::Animator*, bool) {}

}  // namespace GenoSprint::LabAnim
