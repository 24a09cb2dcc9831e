#pragma once
// The start gate's banner, which hangs over the runners through the countdown and lifts out of the way once
// they set off, so that the camera following them passes under it instead of through it.
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class StartBanner : public engine::Behaviour {
public:
    static constexpr float kLiftHeight = 6.0f;      // above the follow camera's path over the gate
    static constexpr float kLiftSeconds = 0.7f;     // from hanging to lifted
    static constexpr float kSetOffDistance = 0.2f;  // how far a runner must be past its start to count as off

    float startZ = 0.0f;  // the runners' start line along the course
    engine::Vector3 hangingAt;
    float lifted = 0.0f;  // 0 hanging .. 1 lifted

    void Start() override;
    void Update() override;

private:
    bool RunnersSetOff() const;
};

}  // namespace GenoSprint
