#pragma once
// A runner of the race: carried along the course by its track follower, with the dinosaur body on a child
// that moves sideways. The player's runner steers by drag; the rivals keep their side and pace themselves
// against the player. Road sections, walls, mines and the finish act on it through the operations below.
#include <array>
#include <vector>

#include "lab/DNA.h"
#include "platform/core/Hash.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/spline/SplineFollower.h"
#include "race/RoadTypes.h"

namespace engine {
class Animator;
class ParticleSystem;
class Node;
}  // namespace engine

namespace GenoSprint {

class ActionRoad;
class BrickWall;
class DinoColor;
class LabPlayer;

class PlayerScript : public engine::Behaviour {
public:
    engine::Vector2 vOffset;
    engine::Ref<engine::Transform> trMoveLeftRight;
    float yRotation = 0.0f;
    float xMin = -2.0f;
    float xMax = 2.0f;
    bool climb = false;
    engine::Ref<ActionRoad> climbRoad;
    float yClimb = 0.0f;
    engine::Vector3 v3ToClimb;
    float climbSpeed = 0.0f;
    float swimSpeed = 0.0f;
    bool lauf = false;
    float flySpeed = 0.0f;
    bool balance = false;
    float s = 0.0f;
    float t = 0.0f;
    float insideSpeed = 3.0f;
    static inline PlayerScript* scr = nullptr;
    engine::Ref<engine::Transform> trMesh;
    engine::Transform* tr = nullptr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> animArm;
    engine::Ref<engine::Animator> animArmHulk;
    engine::Ref<engine::Animator> animLegDevil;
    engine::Ref<engine::Transform> crown;
    bool isPlayer = false;
    bool right = false;
    engine::Ref<engine::ParticleSystem> psWaterSplash;
    engine::Ref<engine::ParticleSystem> psWaterLoop;
    engine::Ref<DinoColor> dinoColor;
    bool end = false;
    engine::Ref<engine::SplineFollower> follower;
    bool stunned = false;
    float runSpeed = 0.0f;
    float damage = 0.0f;
    engine::Ref<engine::Animator> beine;
    engine::Ref<engine::Animator> monkeyArms;
    engine::Ref<engine::Animator> frogArms;
    engine::Ref<engine::Animator> robotRArms;
    engine::Ref<engine::Animator> robotLArms;
    engine::Ref<engine::Animator> robotLLegs;
    engine::Ref<engine::Animator> robotRLegs;
    float defaultRunSpeed = 7.0f;
    float defaultSwimSpeed = 4.5f;
    float defaultClimbSpeed = 2.5f;
    float defaultFlySpeed = 7.0f;
    float scale = 40.0f;
    engine::Ref<LabPlayer> myLab;
    std::vector<engine::Ref<BrickWall>> currentBrickwalls;
    std::vector<engine::Ref<PlayerScript>> inPlayer;
    engine::Ref<engine::ParticleSystem> psStun;
    bool canFly = false;
    bool canJump = false;
    bool isJumping = false;
    float checkTimer = 0.0f;

    static constexpr float kStunSeconds = 1.0f;
    static constexpr float kJumpSeconds = 1.0f;
    static constexpr float kDistanceCheckSeconds = 0.2f;
    static constexpr float kWallSteering = 0.375f;

    // [SECTION] lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // [SECTION] running and junctions
    void Go();
    void SetFollowSpeed(float speed);
    void SetClamp(NodeDirection direction);
    int GetConnectorIndex(engine::Node& node);
    void OnNodePassed(const std::vector<engine::SplineFollower::NodeConnection>& passed);
    /// The follow speed the runner's current road asks for, read back from its animation flags.
    float CurrentRoadSpeed() const;

    // [SECTION] road actions
    void SetClimb(ActionRoad& road);
    void SetSwim(bool swim);
    void SetLaufband(bool on);
    void SetBalance(bool on);
    void CanFly(bool can) { canFly = can; }
    void CanJump(bool can) { canJump = can; }

    // [SECTION] walls and hazards
    void Attack();
    void CheckWalls();

    // [SECTION] animation
    void SetAnim(engine::NameHash a, bool b);
    void SetArmPartsAnimation(engine::NameHash a, bool b);
    void SetAnimTrigger(engine::NameHash a);
    void SetAnimFloat(engine::NameHash name, float v);
    void SetAnimActive(bool b);
    bool animActive() const { return animActive_; }

    // [SECTION] handover
    void SetLabPlayerToGame();
    bool handedOver() const { return handedOver_; }
    /// The stat list the runner's dinosaur races with: the player's or its rival side's.
    const StatList& OwnStats() const;
    /// Recomputes the four speeds from the stats with a bonus added to every base.
    void SetSpeeds(const StatList& stats, float bonus);

    // [SECTION] rivals
    void CheckDistTimer();
    void CheckIsPlayerDistance();
    /// The catch-up bonus of a rival at world z against the player's world z.
    static float CatchUpBonus(float rivalZ, float playerZ);

private:
    void SetOffset();
    void MoveRightLeft();
    void Rotate();
    void SpeedUpInside();
    void Climbing();
    void CheckJump();
    void IsJumpOff();
    void Stun();
    void StunFinish();
    void TrackOverlap(engine::Collider& other, bool inside);
    void SetLegsRun(bool run);

    std::array<engine::Animator*, 11> Controllers() const;

    bool animActive_ = false;
    bool handedOver_ = false;
};

/// Sits on the animated body; the attack animation's event strikes the wall through it.
class AnimHandleDino : public engine::Behaviour {
public:
    engine::Ref<PlayerScript> playerScript;
    void Attack();
};

/// Marks a race body. Its part record mirrors the lab's and is not read by any operation.
class PlayerBody : public engine::Behaviour {
public:
    struct DinoObjects {
        DNA dna = DNA::None;
        BodyType bodyType = BodyType::Head;
        engine::Ref<engine::GameObject> obj;
        std::vector<engine::Ref<engine::Animator>> anim;
        std::vector<engine::Ref<engine::Animator>> animBodyScale;
    };
};

}  // namespace GenoSprint
