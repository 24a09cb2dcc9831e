#pragma once
// Bodies that touch: runners side by side keep apart sideways instead of running through each other. After
// every runner has moved, two bodies closer than a body's width across and a body's length along the road
// are pushed apart, each half the overlap (the one at the road's edge leaves it all to the other). Then no
// body is left inside a brick wall: each runner that reached one stands at its face
// (PlayerScript::StandAtWalls).
#include "platform/object/GameObject.h"

namespace GenoSprint {

class PlayerScript;

class RunnerSpacing : public engine::Behaviour {
public:
    static constexpr float kBodyWidth = 1.0f;   // across, as the runner's contact volume
    static constexpr float kBodyLength = 1.4f;  // along the road
    static constexpr float kRoadHalfWidth = 2.0f;

    void LateUpdate() override;

private:
    static void Separate(PlayerScript& a, PlayerScript& b);
};

}  // namespace GenoSprint
