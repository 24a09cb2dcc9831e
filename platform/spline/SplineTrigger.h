#pragma once
// Markers at relative positions of a track that fire when a follower crosses them.
#include <string>
#include <vector>

#include "platform/spline/SplineEvent.h"

namespace engine {

class SplineFollower;

class SplineTrigger {
public:
    enum class Type { Both, Forward, Backward };

    SplineTrigger() = default;
    SplineTrigger(double position_, Type type_) : position(position_), type(type_) {}

    std::string name;
    bool enabled = true;
    double position = 0.5;
    Type type = Type::Both;
    SplineEvent<SplineFollower&> onCross;

    void AddListener(SplineEvent<SplineFollower&>::Listener listener) {
        onCross.AddListener(std::move(listener));
    }
    void RemoveAllListeners() { onCross.RemoveAllListeners(); }

    // A follower crosses a trigger when it arrives on it or passes it, coming from the side before it in
    // the trigger's direction. One that starts exactly on the trigger has not crossed it.
    bool IsCrossedBy(double previousPercent, double currentPercent) const {
        bool forward = previousPercent < position && currentPercent >= position;
        bool backward = previousPercent > position && currentPercent <= position;
        switch (type) {
            case Type::Forward:
                return forward;
            case Type::Backward:
                return backward;
            case Type::Both:
                return forward || backward;
        }
        return false;
    }
};

class SplineTriggerGroup {
public:
    std::string name;
    bool enabled = true;
    std::vector<SplineTrigger> triggers;

    // The reference stays valid until the next trigger is added.
    SplineTrigger& AddTrigger(double position, SplineTrigger::Type type) {
        triggers.emplace_back(position, type);
        return triggers.back();
    }
};

}  // namespace engine
