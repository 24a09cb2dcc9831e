#pragma once
// Carriers that take runners along a rope to a common end point, handed out in order.
#include <vector>

#include "platform/object/GameObject.h"

namespace GenoSprint {

class PlayerScript;

class ZiplineScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> trZiplineEnd;
    std::vector<engine::Ref<engine::Transform>> zipline;
    std::vector<engine::Ref<PlayerScript>> follower;
    std::vector<bool> m;
    float speed = 10.0f;
    int used = 0;

    void Start() override;
    void Update() override { MoveZip(); }
    /// Hands the next carrier to the runner. With every carrier handed out the runner is refused with one
    /// log line.
    void Enter(PlayerScript& p);
    void MoveZip();
    void EndZip();
};

}  // namespace GenoSprint
