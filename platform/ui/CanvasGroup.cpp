#include "platform/ui/CanvasGroup.h"

#include "platform/animation/AnimationBindings.h"

namespace engine {

namespace {
// Visits the enabled groups from the object upwards, stopping after a group that ignores its parents or
// when the visitor returns false.
template <typename F>
void ForEachGroup(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
void SetGroupAlpha(CanvasGroup& group, float alpha) {
    group.SetAlpha(alpha);
}

}  // namespace

CanvasGroup::CanvasGroup() {
    static const bool registered =
        (AnimatedProperties::Register<CanvasGroup, &SetGroupAlpha>("CanvasGroup.alpha"), true);
    (void)registered;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycast(const GameObject& object) {
    bool allowed = true;
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        allowed = g.blocksRaycasts;
        return allowed;
    });
    // A fully transparent group is treated as absent for taps: it must not swallow them invisibly.
    return allowed && alpha > 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        return allowed;
    });
    return allowed;
}

}  // namespace engine
