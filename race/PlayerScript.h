#pragma once
// A runner of the race: carried along the course by its track follower, with the dinosaur body on a child
// that moves sideways. The player's runner steers by drag; the rivals keep their side and pace themselves
// against the player. Road sections, walls, mines and the finish act on it through the operations below.
#include <array>
#include <optional>
#include <vector>

#include "lab/DNA.h"
#include "platform/core/Hash.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/physics/Shapes.h"
#include "platform/spline/SplineFollower.h"
#include "race/RoadTypes.h"

namespace engine {
class Animator;
class BoxCollider;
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
    /// The objects of the runner's own hierarchy it moves, and its lab dinosaur.
    struct Links {
        engine::Transform* tr = nullptr;
        engine::Ref<engine::SplineFollower> follower;
        engine::Ref<engine::Transform> trMoveLeftRight;
        engine::Ref<engine::Transform> trMesh;
        engine::Ref<DinoColor> dinoColor;
        engine::Ref<LabPlayer> myLab;
        /// The body's volume on the sideways mover: what meets walls and rivals.
        engine::Ref<engine::BoxCollider> body;
        /// The drawn body's front part (its snout) as a box in the mover's space, where it reaches past the
        /// volume: walls stop it there.
        std::optional<engine::shapes::Aabb> drawnFront;
        /// Uniform local scale of the body once it is carried into the race.
        float scale = 40.0f;
    };

    /// The eleven animation controllers: the main group, the leg controller and the part group.
    struct Animators {
        engine::Ref<engine::Animator> anim;
        engine::Ref<engine::Animator> animArm;
        engine::Ref<engine::Animator> animArmHulk;
        engine::Ref<engine::Animator> animLegDevil;
        engine::Ref<engine::Animator> beine;
        engine::Ref<engine::Animator> monkeyArms;
        engine::Ref<engine::Animator> frogArms;
        engine::Ref<engine::Animator> robotRArms;
        engine::Ref<engine::Animator> robotLArms;
        engine::Ref<engine::Animator> robotLLegs;
        engine::Ref<engine::Animator> robotRLegs;
    };

    /// The particle effects the runner plays.
    struct Effects {
        engine::Ref<engine::ParticleSystem> psWaterSplash;
        engine::Ref<engine::ParticleSystem> psWaterLoop;
        engine::Ref<engine::ParticleSystem> psStun;
    };

    /// Sideways movement of the body inside the runner: the steering target, its clamp and the lean.
    struct Steering {
        engine::Vector2 vOffset;
        float yRotation = 0.0f;
        float xMin = -2.0f;
        float xMax = 2.0f;
    };

    /// The speeds the stats give, their bases, and the follow speed the runner asks for.
    struct Speeds {
        float runSpeed = 0.0f;
        float swimSpeed = 0.0f;
        float climbSpeed = 0.0f;
        float flySpeed = 0.0f;
        float defaultRunSpeed = 7.0f;
        float defaultSwimSpeed = 4.5f;
        float defaultClimbSpeed = 2.5f;
        float defaultFlySpeed = 7.0f;
        /// The base follow speed last requested.
        float s = 0.0f;
        /// Weight 0 .. 1 of the player's boost while it overlaps a rival.
        float t = 0.0f;
        float insideSpeed = 3.0f;
        /// A rival's timer for re-pacing itself against the player.
        float checkTimer = 0.0f;
    };

    /// What the dinosaur's parts and stats let it do.
    struct Abilities {
        float damage = 0.0f;
        bool canFly = false;
        bool canJump = false;
    };

    /// The road section the runner is acting on.
    struct RoadState {
        bool climb = false;
        engine::Ref<ActionRoad> climbRoad;
        float yClimb = 0.0f;
        engine::Vector3 v3ToClimb;
        /// The height the climb started from.
        float climbStartY = 0.0f;
        bool lauf = false;
        bool balance = false;
        bool isJumping = false;
    };

    /// Walls and rivals the runner touches, and the stun a mine or obstacle gives.
    struct Contacts {
        bool stunned = false;
        std::vector<engine::Ref<BrickWall>> currentBrickwalls;
        std::vector<engine::Ref<PlayerScript>> inPlayer;
    };

    /// The finish and the leader's crown.
    struct Ranking {
        bool end = false;
        engine::Ref<engine::Transform> crown;
        /// The player's marker over its head (none for rivals).
        engine::Ref<engine::Transform> marker;
    };

    /// How far the marker floats over the top of the head, and the crown sinks into it.
    static constexpr float kMarkerAboveHead = 0.85f;
    static constexpr float kCrownSink = 0.04f;

    static inline engine::SceneSingleton<PlayerScript> scr;
    bool isPlayer = false;
    /// For rivals: the right one, else the left one.
    bool right = false;

    Links links;
    Animators animators;
    Effects effects;
    Steering steering;
    Speeds speeds;
    Abilities abilities;
    RoadState roadAction;
    Contacts contacts;
    Ranking ranking;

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
    void CanFly(bool can) { abilities.canFly = can; }
    void CanJump(bool can) { abilities.canJump = can; }

    // [SECTION] walls and hazards
    void Attack();
    void CheckWalls();
    /// Keeps the body out of the course's standing brick walls once everything has moved: a body that has
    /// reached a wall's face meets the wall, and a runner at walls stands with its body's front at the
    /// nearest face.
    void StandAtWalls();

    // [SECTION] animation
    void SetAnim(engine::NameHash a, bool b);
    void SetArmPartsAnimation(engine::NameHash a, bool b);
    void SetAnimTrigger(engine::NameHash a);
    void SetAnimFloat(engine::NameHash name, float v);
    void SetAnimActive(bool b);
    bool animActive() const { return animActive_; }

    // [SECTION] handover
    void SetLabPlayerToGame();
    /// The top of the body as drawn, in the sideways mover's space.
    engine::Vector3 HeadTop() const;
    void PaintMarker(engine::Transform& marker) const;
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
    void MeetWall(BrickWall& wall);
    void HoldAtWallFaces();
    void PutBodyFrontAt(float z);
    void StepUpToClimbingWall(const ActionRoad& road);
    void ClimbWhereTheWallIs();
    float BodyFront();
    std::optional<engine::shapes::Aabb> DrawnFront();
    const engine::BoxCollider* BodyVolume();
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
