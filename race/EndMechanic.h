#pragma once
// The finish: runners that crossed the end of the last track walk to the podium cylinders in order of
// arrival, turn to the cylinder's facing and rise with it; when the player's dinosaur has risen the level
// is won.
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class ParticleSystem;
class SplineFollower;
}  // namespace engine

namespace GenoSprint {

class EndMechanic : public engine::Behaviour {
public:
    static inline EndMechanic* scrEnd = nullptr;

    int cylinderCount = 3;
    float dinoWalksToCylinderSpeed = 5.0f;
    float rotationSpeed = 750.0f;
    float moveUpSpeed = 1.5f;
    float moveUpAmount = 1.5f;
    float moveUpDifference = 0.5f;
    std::vector<bool> dinoWalksToCylinder;
    std::vector<bool> dinoRotates;
    std::vector<bool> dinoAndCylinderGoUp;
    bool firstaTimeEndReached = false;
    std::vector<float> dinoOffset;
    engine::Ref<engine::Transform> cylinderHolder;
    std::vector<engine::Ref<engine::Transform>> cylinders;
    std::vector<engine::Ref<engine::Transform>> dinos;
    std::vector<engine::Vector3> aimPos;
    engine::Ref<engine::ParticleSystem> psConfetti;
    engine::Ref<engine::GameObject> objEndCamera;
    int counter = 0;

    /// Registers an arriving body in the next podium slot. Arrivals beyond the podium are ignored with one
    /// log line.
    void ReachedEnd(engine::Transform& dino);

    void Awake() override { scrEnd = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (scrEnd == this) scrEnd = nullptr;
    }

private:
    void SetUpPodium();
    void Walk(std::size_t k);
    void Turn(std::size_t k);
    void Rise(std::size_t k);
    static bool BelongsToPlayer(engine::Transform& body);
};

/// Reports its own object to the finish before its first frame, as if a runner had arrived.
class Test : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace GenoSprint
