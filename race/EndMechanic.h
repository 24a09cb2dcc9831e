#pragma once
// The finish: runners that crossed the end of the last track walk to the podium cylinders in order of
// arrival, turn to the cylinder's facing and rise with it; when the player's dinosaur has risen the level
// is won.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "race/RaceState.h"

namespace engine {
class ParticleSystem;
class SplineFollower;
}  // namespace engine

namespace GenoSprint {

/// The player's place at the finish, told once per race the moment its dinosaur crosses the line.
struct Placing {
    std::int32_t level = 0;  // as shown on screen (1 for the first level)
    int place = 1;           // 1 .. runners
    int runners = 3;
    float seconds = 0.0f;  // from "GO!" to the crossing
};

class EndMechanic : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<EndMechanic> scrEnd;
    /// Listeners of the player's place: the celebration of the podium and the win panel, a fanfare, the
    /// host's summary. Each is called once per race, in the order added.
    static inline std::vector<std::function<void(const Placing&)>> onPlayerPlaced;
    /// The player's place in the level's race once it finished (0 before), for the win panel's headline.
    static inline int& playerPlace = raceState.playerPlace;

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

    void Awake() override {
        scrEnd = this;
        playerPlace = 0;  // a new race: no place yet
    }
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
    void CelebratePlace(std::size_t slot, engine::Transform& body);
    static void CrownOnly(engine::Transform& body);

    static constexpr int kFirstPlaceConfetti = 120;
    static constexpr int kOtherPlaceConfetti = 25;
};

/// Reports its own object to the finish before its first frame, as if a runner had arrived.
class Test : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace GenoSprint
