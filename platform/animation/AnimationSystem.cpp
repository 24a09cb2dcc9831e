// The animation system's frame, and how an animator comes to rest on a held pose and wakes from it.
#include <algorithm>

#include "platform/animation/AnimatorBinding.h"
#include "platform/core/Bits.h"

namespace engine {

void Animator::SetSpeed(float value) {
    Wake();
    speed_ = value;
}

void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    Wake();
    updateMode_ = mode;
}

// Every frame from now on would only add to the layer's time: one layer, held at the end of a clip that does
// not loop and fires no events, no transition to check until a value or the state changes, and every
// placement it drives written at that time and told to it alone (so that anybody else's write wakes it).
bool Animator::Steady() const {
    if (layers_.size() != 1 || !controller_ || !bound_ || !isActiveAndEnabled()) return false;
    const LayerState& ls = layers_.front();
    if (ls.loop || ls.hasEvents || !(ls.length > 0.0f) || !(ls.normalizedTime >= 1.0f)) return false;
    if (ls.quietState != ls.state || ls.quietValues != valuesChanged_) return false;
    if (!ls.clip) return true;
    if (ls.boundState != ls.state || ls.boundGeneration != bindGeneration_) return false;
    const float heldTime = ls.length;  // the pose's time past the end: Clamp01 gives 1
    for (std::size_t i = ls.bindingsBegin; i < ls.bindingsEnd; ++i) {
        const Binding& b = bindings_[i];
        if (b.kind == TargetKind::Active || b.kind == TargetKind::Registered) return false;
        const GameObject* g = b.object.get();
        if (!g) continue;
        if (!b.applied || !SameBits(b.appliedTime, heldTime) || g->transform().soleDriver() != this)
            return false;
    }
    return true;
}

void Animator::RestIfSteady() {
    if (resting_ || !Steady()) return;
    LayerState& ls = layers_.front();
    AnimationSystem::Entry& e = system_->entries_[slot_];
    e.restingTime = &ls.normalizedTime;
    e.restingSpeed = EffectiveSpeed(ls);
    e.restingLength = ls.length;
    e.unscaled = updateMode_ == AnimatorUpdateMode::UnscaledTime;
    resting_ = true;
}

void Animator::Wake() {
    if (!resting_) return;
    resting_ = false;
    system_->entries_[slot_].restingTime = nullptr;
}

void AnimationSystem::Add(Animator& a) {
    a.slot_ = entries_.size();
    entries_.push_back({&a});
}

void AnimationSystem::Remove(Animator& a) {
    if (a.slot_ >= entries_.size() || entries_[a.slot_].animator != &a) return;
    entries_[a.slot_] = {};
    a.resting_ = false;
    dirty_ = true;
}

void AnimationSystem::Animate() {
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // By index: an animator's events may make or remove animators.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.restingTime) {
            const float step = (e.unscaled ? unscaled : scaled) * e.restingSpeed;
            *e.restingTime += step / e.restingLength;
            continue;
        }
        Animator* a = e.animator;
        if (a && a->isActiveAndEnabled())
            a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    if (!dirty_) return;
    std::size_t kept = 0;
    for (const Entry& e : entries_) {
        if (!e.animator) continue;
        e.animator->slot_ = kept;
        entries_[kept++] = e;
    }
    entries_.resize(kept);
    dirty_ = false;
}

}  // namespace engine
