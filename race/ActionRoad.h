#pragma once
// A course section that asks for an ability: climbing walls, water, treadmills and balance beams. Its own
// track carries a start marker (trigger 0) and an end marker (trigger 1) in its first trigger group; a
// climb uses only the start marker and continues on nextSpline at the top of the wall.
#include "platform/object/GameObject.h"
#include "race/RoadTypes.h"

namespace engine {
class SplineComputer;
class SplineFollower;
}  // namespace engine

namespace GenoSprint {

class PlayerScript;

class ActionRoad : public engine::Behaviour {
public:
    RoadType roadType = RoadType::Normal;
    engine::Ref<engine::SplineComputer> nextSpline;
    engine::Ref<engine::SplineComputer> spline;

    void Start() override;

    void StartAction(engine::SplineFollower& follower);
    void StopAction(engine::SplineFollower& follower);
    void StartAction(PlayerScript& pl);
    void StopAction(PlayerScript& pl);
};

}  // namespace GenoSprint
