/*
 * Wraps animator calls so that lab code can pass a null animator, in which case nothing happens.
 * SetOrShow picks between two of the other wrappers and relies on their null checks.
 */
#include "lab/LabAnim.h"

#include "platform/animation/Animator.h"

namespace GenoSprint::LabAnim {

// Without a transition the value is not used: the state plays even when value is false.
void SetOrShow(engine::Animator* animator, bool transition, std::string_view name, bool value) {
    if (transition)
        SetBool(animator, name, value);
    else
        Play(animator, name);
}

void Play(engine::Animator* animator, std::string_view state) {
    if (animator) animator->Play(state);
}

void PlayOnLayer(engine::Animator* animator, std::string_view state, int layer, float normalizedTime) {
    if (animator) animator->Play(state, layer, normalizedTime);
}

void SetBool(engine::Animator* animator, std::string_view name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void SetEnabled(engine::Animator* animator, bool enabled) {
    if (animator) animator->SetEnabled(enabled);
}

void SetObjectActive(engine::Animator* animator, bool active) {
    if (animator) animator->gameObject().SetActive(active);
}

}  // namespace GenoSprint::LabAnim
