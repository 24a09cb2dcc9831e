#pragma once
// A course section that asks for an ability: climbing walls, water, treadmills and balance beams. Its own
// track carries a start marker (trigger 0) and an end marker (trigger 1) in its first trigger group; a
// climb uses only the start marker, a little before its track's end where the climbing wall stands, and
// continues on nextSpline at the top of the wall.
#include <optional>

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
    // How far before the end of its track a climb starts: a runner's body has not reached the wall yet.
    static constexpr float kClimbStartBefore = 0.3f;

    RoadType roadType = RoadType::Normal;
    engine::Ref<engine::SplineComputer> nextSpline;
    engine::Ref<engine::SplineComputer> spline;
    // A climb: where the climbing wall's face stands along the course (its z; the course runs along +z).
    std::optional<float> wallFace;

    void Start() override;

    void StartAction(engine::SplineFollower& follower);
    void StopAction(engine::SplineFollower& follower);
    void StartAction(PlayerScript& pl);
    void StopAction(PlayerScript& pl);
};

}  // namespace GenoSprint
