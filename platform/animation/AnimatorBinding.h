#pragma once
// What an animator drives, shared by the animator and its animation system (not for other readers).
#include <cstddef>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"

namespace engine {

enum class TargetKind { Position, Euler, Scale, Active, Registered };

// One driven target of one clip: an object's local position / rotation / scale (up to three curves), its
// activity, or a registered component property.
struct Animator::Binding {
    const AnimationClip* clip = nullptr;
    TargetKind kind = TargetKind::Position;
    Ref<GameObject> object;
    const AnimationCurve* axes[3] = {nullptr, nullptr, nullptr};
    Ref<Component> component;
    AnimatedProperties::Set set = nullptr;
    // What a placement binding wrote last and at which clip time. The same time over the same value writes
    // the same value again, so a pose at rest (a clip held at its end) costs no curve evaluation.
    bool applied = false;
    float appliedTime = 0.0f;
    Vector3 appliedValue;
    Quaternion appliedRotation;
    // A rotation binding that leaves an axis out writes what depends on the rotation it finds: the last
    // rotation it found and what it wrote over it at appliedTime, so a pose at rest is not worked out again
    // every frame from angles that do not read back to the same bits.
    bool remembered = false;
    Quaternion foundRotation;
    Quaternion writtenRotation;  // as handed to SetLocalRotation, before it normalises
};

struct Animator::ClipBindings {
    const AnimationClip* clip;
    std::size_t begin, end;
};

}  // namespace engine
