/*
 * Moves one runner, player or rival, from the start signal to the finish. The follower carries it
 * along the tracks, while the player's sideways offset steers within the allowed range and picks
 * the branch at junctions. Road actions, walls and stuns stop or slow the follower and switch the
 * animators to match. SetLabPlayerToGame has to bring over the lab body and derive the speeds from
 * its stats before Go uses them. During the race rivals recompute their speeds at intervals to
 * catch up with the player.
 */
#include "race/PlayerScript.h"

#include <algorithm>

#include "core/SA.h"
#include "lab/DeltaScript.h"
#include "lab/DinoColor.h"
#include "lab/LabPlayer.h"
#include "lab/StatScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Node.h"
#include "presentation/SoundManager.h"
#include "race/ActionRoad.h"
#include "race/BrickWall.h"
#include "race/GameResources.h"
#include "race/Hazards.h"
#include "race/RaceNames.h"
#include "race/RoadNode.h"

namespace GenoSprint {

using namespace RaceNames;
using StandardAssets::HapticKind;
using StandardAssets::SA;

namespace {

// Share of the remaining gap closed per second: at 60 frames a second about 0.13 of it goes each
// frame.
constexpr float kSideSmoothing = 8.0f;
// Degrees of turn per unit the body lags behind its target; the 45 degree limit is reached at a
// lag of 0.75.
constexpr float kLeanPerUnit = 60.0f;
constexpr float kMaxLean = 45.0f;
// Change of the overlap boost per second, so it is full, or gone again, after half a second.
constexpr float kBoostRate = 2.0f;
constexpr float kTreadmillFactor = 0.6f;
constexpr float kBalanceRange = 1.5f;
constexpr float kCatchUpStart = 2.0f;
constexpr float kMaxCatchUp = 1.5f;
// Room for the walls and rivals a runner can touch at once, reserved so that contacts never allocate.
constexpr std::size_t kReservedContacts = 8;

void SetBool(const engine::Ref<engine::Animator>& a, engine::NameHash name, bool value) {
    if (engine::Animator* animator = a.get()) animator->SetBool(name, value);
}

// The transform and every transform below it, parents before their children.
template <typename F>
void VisitTree(engine::Transform& t, F&& visit) {
    visit(t);
    for (engine::Transform* child : t.children()) VisitTree(*child, visit);
}

void PlayEffect(const engine::Ref<engine::ParticleSystem>& ps) {
    if (engine::ParticleSystem* p = ps.get()) p->Play();
}

}  // namespace

// [SECTION] lifecycle

void PlayerScript::Awake() {
    // The player is published in Awake so that scr is set before the race looks for it; isPlayer
    // must be set by then.
    if (isPlayer) scr = this;
    currentBrickwalls.reserve(kReservedContacts);
    inPlayer.reserve(kReservedContacts);
}

void PlayerScript::Start() {
    tr = &transform();
    follower = gameObject().GetComponent<engine::SplineFollower>();
    // The listener goes through a Ref because the follower may still call it after this runner is
    // gone.
    engine::Ref<PlayerScript> self(this);
    if (engine::SplineFollower* f = follower.get())
        f->onNode.AddListener([self](const std::vector<engine::SplineFollower::NodeConnection>& passed) {
            if (PlayerScript* p = self.get()) p->OnNodePassed(passed);
        });
    xMin = -2.0f;
    xMax = 2.0f;
    // SetPlayer puts the follower on the first track, so the follower has to be looked up before
    // this.
    if (GameResources::scr) GameResources::scr->SetPlayer(*this);
    if (engine::SplineFollower* f = follower.get()) vOffset.x = f->motion.offset.x;
}

void PlayerScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void PlayerScript::Update() {
    if (!GameResources::scr || !GameResources::scr->isGame || end) return;
    // A stunned player cannot steer, but a climb goes on through a stun because it does not use
    // the follower.
    if (isPlayer && !stunned) {
        SetOffset();
        MoveRightLeft();
        SpeedUpInside();
    }
    if (climb) Climbing();
    if (!isPlayer) CheckDistTimer();
}

// [SECTION] running and junctions

void PlayerScript::Go() {
    if (engine::SplineFollower* f = follower.get()) f->follow = true;
    SetFollowSpeed(runSpeed);
    SetAnim(kRun, true);
    SetLegsRun(true);
    SetArmPartsAnimation(kRun, true);
}

// The player's speed is only stored here; SpeedUpInside adds the boost and writes it to the
// follower each frame. Rivals have no boost, so theirs is written at once.
void PlayerScript::SetFollowSpeed(float speed) {
    s = speed;
    if (!isPlayer)
        if (engine::SplineFollower* f = follower.get()) f->followSpeed = speed;
}

void PlayerScript::SetClamp(NodeDirection direction) {
    LateralRange range;
    // A direction without a range of its own leaves the current limits in place.
    if (!ClampFor(direction, range)) return;
    xMin = range.xMin;
    xMax = range.xMax;
}

// The road state is read back from the main animator's flags, so SetAnim must run before this is
// asked. Swimming wins over climbing and climbing over flying. On a balance road or treadmill a
// run speed of 5 becomes 3.
float PlayerScript::CurrentRoadSpeed() const {
    const engine::Animator* main = anim.get();
    if (main && main->GetBool(kSwim)) return swimSpeed;
    if (main && main->GetBool(kClimb)) return climbSpeed;
    if (main && main->GetBool(kFly)) return flySpeed;
    if (balance || lauf) return runSpeed * kTreadmillFactor;
    return runSpeed;
}

void PlayerScript::SetOffset() {
    // Contact with a wall scales the steering by kWallSteering until the last wall is gone.
    const float f = currentBrickwalls.empty() ? 1.0f : kWallSteering;
    vOffset.x = std::clamp(vOffset.x + DeltaScript::DeltaX() * f, xMin, xMax);
}

void PlayerScript::MoveRightLeft() {
    engine::Transform* side = trMoveLeftRight.get();
    if (!side) return;
    // The cap stops a long frame from overshooting: at 0.2 seconds the product is 1.6, and the
    // body lands on the target instead of beyond it.
    const float k = std::min(1.0f, kSideSmoothing * engine::Time::deltaTime());
    const engine::Vector3 now = side->localPosition();
    side->SetLocalPosition(
        {engine::Mathf::Lerp(now.x, vOffset.x, k), engine::Mathf::Lerp(now.y, vOffset.y, k), 0.0f});
    Rotate();
}

void PlayerScript::Rotate() {
    engine::Transform* side = trMoveLeftRight.get();
    if (!side) return;
    // The lean follows the gap still to be closed: 0.5 units gives 30 degrees, 1 unit would give
    // 60 and is held at 45. It fades as the body catches up.
    yRotation = std::clamp((vOffset.x - side->localPosition().x) * kLeanPerUnit, -kMaxLean, kMaxLean);
    engine::Transform* body = trMesh.get();
    // Until the handover, and again after the finish, the body hangs elsewhere and must not be
    // turned from here.
    if (!body || body->parent() != side) return;
    const float k = std::min(1.0f, kSideSmoothing * engine::Time::deltaTime());
    body->SetLocalRotation(engine::Quaternion::Lerp(
        body->localRotation(), engine::Quaternion::Euler(0.0f, 180.0f + yRotation, 0.0f), k));
}

void PlayerScript::SpeedUpInside() {
    const float step = kBoostRate * engine::Time::deltaTime();
    // The boost builds up and fades instead of jumping: after 0.25 seconds inside a rival it
    // stands at 0.5, which adds half of insideSpeed.
    t = std::clamp(inPlayer.empty() ? t - step : t + step, 0.0f, 1.0f);
    if (engine::SplineFollower* f = follower.get()) f->followSpeed = insideSpeed * t + s;
}

int PlayerScript::GetConnectorIndex(engine::Node& node) {
    const RoadNode* road = node.gameObject().GetComponent<RoadNode>();
    // An offset of exactly 0 counts as right. If the junction has no entry for that side,
    // connection 0 is taken and the limits stay as they are.
    const RoadNode::NodeCross* cross =
        road ? road->GetDirection(vOffset.x < 0.0f ? NodeDirection::Left : NodeDirection::Right) : nullptr;
    if (!cross) return 0;
    SetClamp(cross->dir);
    return cross->connector;
}

void PlayerScript::OnNodePassed(const std::vector<engine::SplineFollower::NodeConnection>& passed) {
    engine::SplineFollower* f = follower.get();
    engine::SplineComputer* track = f ? f->spline() : nullptr;
    // Tracks are switched only when the follower stands at exactly 1.0; nodes passed on the way
    // are ignored. If several nodes were passed, the first one counts.
    if (!track || passed.empty() || !passed.front().node || f->GetPercent() != 1.0) return;
    engine::Node& node = *passed.front().node;
    const int connector = GetConnectorIndex(node);
    const auto& connections = node.GetConnections();
    if (connector < 0 || connector >= static_cast<int>(connections.size())) {
        engine::Log::Error("Junction " + node.gameObject().name() + ": branch " + std::to_string(connector) +
                           " is not one of its connections; the runner stays on its track");
        return;
    }
    const engine::Node::Connection& next = connections[static_cast<std::size_t>(connector)];
    engine::SplineComputer* nextTrack = next.spline.get();
    if (!nextTrack) return;
    const double nodePercent = track->GetPointPercent(passed.front().point);
    // The distance already run beyond the node is carried over, so the switch loses no ground: 0.3
    // units past it here means entering the next track 0.3 units from its connection point.
    const float overshoot = track->CalculateLength(nodePercent, f->result().percent);
    f->SetSpline(nextTrack);
    const double from = nextTrack->GetPointPercent(next.pointIndex);
    const double to = nextTrack->Travel(from, overshoot, f->direction);
    f->SetPercent(f->ClipPercent(to), false, false);
    // The track is rebuilt first because the follower takes its position from it.
    nextTrack->RebuildImmediate();
    f->RebuildImmediate();
}

// [SECTION] road actions

void PlayerScript::SetClimb(ActionRoad& road) {
    if (engine::SplineFollower* f = follower.get()) f->follow = false;
    climbRoad = &road;
    engine::SplineComputer* next = road.nextSpline.get();
    yClimb = next ? next->GetPointPosition(0).y : transform().position().y;
    const engine::Vector3 at = transform().position();
    v3ToClimb = {at.x, yClimb, at.z};
    SetAnim(kClimb, true);
    SetLegsRun(false);
    SetArmPartsAnimation(kClimb, true);
    climb = true;
}

void PlayerScript::Climbing() {
    engine::Transform& self = tr ? *tr : transform();
    self.SetPosition(
        engine::Vector3::MoveTowards(self.position(), v3ToClimb, climbSpeed * engine::Time::deltaTime()));
    // MoveTowards returns the target itself on its last step, so the exact comparison does come
    // true.
    if (self.position().y != yClimb) return;
    ActionRoad* road = climbRoad.get();
    engine::SplineFollower* f = follower.get();
    if (road && f && road->nextSpline) {
        // The new track is set before the percent, since the percent refers to the track the
        // follower is on.
        f->SetSpline(road->nextSpline.get());
        f->follow = true;
        f->SetPercent(0.0, false, false);
        f->RebuildImmediate();
    }
    climb = false;
    SetFollowSpeed(runSpeed);
    SetAnim(kClimb, false);
    SetLegsRun(true);
    SetArmPartsAnimation(kClimb, false);
}

void PlayerScript::SetSwim(bool swim) {
    SetAnim(kSwim, swim);
    // The legs keep their run motion both in the water and on leaving it.
    SetLegsRun(true);
    SetArmPartsAnimation(kSwim, swim);
    if (DinoColor* color = dinoColor.get()) color->SetTail(swim);
    SetFollowSpeed(swim ? swimSpeed : runSpeed);
}

void PlayerScript::SetLaufband(bool on) {
    lauf = on;
    SetFollowSpeed(on ? runSpeed * kTreadmillFactor : runSpeed);
}

void PlayerScript::SetBalance(bool on) {
    // A flyer crosses without balancing: it gets its flying speed, its legs stop and its sideways
    // limits stay. The balance flag is left alone, so CurrentRoadSpeed relies on the fly animation
    // flag here.
    if (canFly) {
        SetFollowSpeed(on ? flySpeed : runSpeed);
        SetAnim(kFly, on);
        SetLegsRun(!on);
        SetArmPartsAnimation(kFly, on);
        return;
    }
    balance = on;
    SetAnim(kBalance, on);
    SetLegsRun(true);
    SetArmPartsAnimation(kBalance, on);
    float speed = runSpeed;
    if (on) {
        // Each limit keeps its side and moves to 1.5, so -2 to 2 becomes -1.5 to 1.5.
        xMin = xMin < 0.0f ? -kBalanceRange : kBalanceRange;
        xMax = xMax < 0.0f ? -kBalanceRange : kBalanceRange;
        speed = runSpeed * kTreadmillFactor;
    }
    SetFollowSpeed(speed);
}

void PlayerScript::CheckJump() {
    if (!canJump) return;
    // The flag stays up for kJumpSeconds and keeps further jump markers from starting a second
    // jump in that time.
    isJumping = true;
    if (isPlayer) SA::PlayHaptic(HapticKind::MediumImpact);
    Invoke<&PlayerScript::IsJumpOff>(kJumpSeconds);
    SetAnimTrigger(kJump);
}

void PlayerScript::IsJumpOff() {
    isJumping = false;
}

// [SECTION] walls and hazards

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    const engine::NameHash tag = other.gameObject().tagHash();
    if (tag == kBrickwall) {
        BrickWall* wall = other.gameObject().GetComponent<BrickWall>();
        if (!wall) return;
        const engine::Ref<BrickWall> ref(wall);
        // A wall is listed once however often contact is reported, because OnTriggerExit removes
        // just one entry.
        if (std::find(currentBrickwalls.begin(), currentBrickwalls.end(), ref) != currentBrickwalls.end())
            return;
        currentBrickwalls.push_back(ref);
        // The runner stands still from here on; CheckWalls sets it going again when the last wall
        // has left the list.
        if (engine::SplineFollower* f = follower.get()) f->follow = false;
        SetAnim(kAttack, true);
        SetLegsRun(false);
        SetArmPartsAnimation(kRun, false);
    } else if (tag == kObstacle) {
        // Runners that can jump pass obstacles unharmed, but mines below stun them too. During a
        // stun neither kind is set off.
        if (canJump || stunned) return;
        if (isPlayer) {
            SA::PlayHaptic(HapticKind::MediumImpact);
            SoundManager::PlaySound(SoundManager::SoundType::ObstacleHit, 1.0f, 1.0f, 0.0f);
        }
        if (ObstacleScript* obstacle = other.gameObject().GetComponent<ObstacleScript>()) obstacle->Explode();
        Stun();
    } else if (tag == kMine) {
        if (stunned) return;
        if (isPlayer) {
            SA::PlayHaptic(HapticKind::MediumImpact);
            SoundManager::PlaySound(SoundManager::SoundType::ObstacleHit, 1.0f, 1.0f, 0.0f);
        }
        if (MineScript* mine = other.gameObject().GetComponent<MineScript>()) mine->Explode();
        Stun();
    } else if (tag == kJumpMarker) {
        if (!isJumping) CheckJump();
    } else if (tag == kPlayer) {
        TrackOverlap(other, true);
    }
}

void PlayerScript::OnTriggerStay(engine::Collider& other) {
    // Repeating the entry on each contact step is harmless, as TrackOverlap adds a rival only
    // once.
    if (other.gameObject().tagHash() == kPlayer) TrackOverlap(other, true);
}

void PlayerScript::OnTriggerExit(engine::Collider& other) {
    const engine::NameHash tag = other.gameObject().tagHash();
    if (tag == kBrickwall) {
        auto it = std::find(currentBrickwalls.begin(), currentBrickwalls.end(),
                            engine::Ref<BrickWall>(other.gameObject().GetComponent<BrickWall>()));
        if (it != currentBrickwalls.end()) currentBrickwalls.erase(it);
        // The check follows the removal, so leaving one of two touching walls does not yet restart
        // the run.
        CheckWalls();
    } else if (tag == kPlayer) {
        TrackOverlap(other, false);
    }
}

void PlayerScript::TrackOverlap(engine::Collider& other, bool inside) {
    // Only the player gets the overlap boost, so rivals keep no list.
    if (!isPlayer) return;
    PlayerScript* rival = other.gameObject().GetComponentInParent<PlayerScript>();
    if (rival && rival != this) {
        const engine::Ref<PlayerScript> ref(rival);
        auto it = std::find(inPlayer.begin(), inPlayer.end(), ref);
        if (inside && it == inPlayer.end()) inPlayer.push_back(ref);
        if (!inside && it != inPlayer.end()) inPlayer.erase(it);
    }
    // The stored speed is brought back in line with the road on each contact, even if the list did
    // not change.
    SetFollowSpeed(CurrentRoadSpeed());
}

void PlayerScript::Attack() {
    if (currentBrickwalls.empty()) return;
    if (isPlayer) SA::PlayHaptic(HapticKind::MediumImpact);
    // Only the wall touched first takes damage; the next one gets its turn once that one has left
    // the list.
    if (BrickWall* wall = currentBrickwalls.front().get()) wall->GetDamage(damage, isPlayer);
}

void PlayerScript::CheckWalls() {
    if (!currentBrickwalls.empty()) return;
    SetAnim(kAttack, false);
    SetLegsRun(true);
    SetArmPartsAnimation(kRun, true);
    if (engine::SplineFollower* f = follower.get()) f->follow = true;
}

void PlayerScript::Stun() {
    stunned = true;
    // The animators are switched off, not reset, and StunFinish turns the same ones on again after
    // kStunSeconds.
    SetAnimActive(false);
    PlayEffect(psStun);
    if (engine::SplineFollower* f = follower.get()) f->follow = false;
    Invoke<&PlayerScript::StunFinish>(kStunSeconds);
}

void PlayerScript::StunFinish() {
    stunned = false;
    SetAnimActive(true);
    // A climb carries the runner by itself; the follower would pull it back to the foot of the wall.
    if (climb) return;
    if (engine::SplineFollower* f = follower.get()) f->follow = true;
}

// [SECTION] animation

std::array<engine::Animator*, 11> PlayerScript::Controllers() const {
    // Entries are null for parts this dinosaur does not have, so callers must test each one.
    return {anim.get(),       animArm.get(),    animArmHulk.get(), animLegDevil.get(),
            beine.get(),      monkeyArms.get(), frogArms.get(),    robotRArms.get(),
            robotLArms.get(), robotLLegs.get(), robotRLegs.get()};
}

// Sets a flag on the main, arm and devil leg animators. The monkey, frog and robot parts are
// reached through SetArmPartsAnimation and beine through SetLegsRun, so a change of movement
// usually needs all three calls.
void PlayerScript::SetAnim(engine::NameHash a, bool b) {
    for (const auto* ref : {&anim, &animArm, &animArmHulk, &animLegDevil}) SetBool(*ref, a, b);
}

void PlayerScript::SetArmPartsAnimation(engine::NameHash a, bool b) {
    for (const auto* ref : {&monkeyArms, &frogArms, &robotRArms, &robotLArms, &robotLLegs, &robotRLegs})
        SetBool(*ref, a, b);
}

void PlayerScript::SetLegsRun(bool run) {
    SetBool(beine, kRun, run);
}

void PlayerScript::SetAnimTrigger(engine::NameHash a) {
    for (const auto* ref : {&anim, &animArm, &animArmHulk, &animLegDevil})
        if (engine::Animator* animator = ref->get()) animator->SetTrigger(a);
}

void PlayerScript::SetAnimFloat(engine::NameHash name, float v) {
    for (const auto* ref : {&anim, &animArm, &animArmHulk, &animLegDevil})
        if (engine::Animator* animator = ref->get()) animator->SetFloat(name, v);
}

void PlayerScript::SetAnimActive(bool b) {
    animActive_ = b;
    for (engine::Animator* a : Controllers())
        if (a) a->SetEnabled(b);
}

// [SECTION] handover

const StatList& PlayerScript::OwnStats() const {
    // The empty list is static so that the returned reference stays valid when there is no
    // StatScript.
    static const StatList none;
    const StatScript* stats = StatScript::scr;
    if (!stats) return none;
    if (isPlayer) return stats->myStats;
    return right ? stats->rightStats : stats->leftStats;
}

// Speeds are worked out from the defaults each time, so repeated calls do not pile up the bonus. A
// Run stat of 100 adds 2, while a Swim stat of 30 adds 1.
void PlayerScript::SetSpeeds(const StatList& stats, float bonus) {
    const auto value = [&stats](StatType type) {
        return static_cast<float>(StatScript::GetValue(type, stats));
    };
    runSpeed = defaultRunSpeed + bonus + value(StatType::Run) / 50.0f;
    swimSpeed = defaultSwimSpeed + bonus + value(StatType::Swim) / 30.0f;
    climbSpeed = defaultClimbSpeed + bonus + value(StatType::Climb) / 40.0f;
    flySpeed = defaultFlySpeed + bonus + value(StatType::Fly) / 50.0f;
}

void PlayerScript::SetLabPlayerToGame() {
    handedOver_ = true;
    engine::Transform* body = trMesh.get();
    if (body) {
        // The body hangs under the side-moving transform so that steering carries it. Turned by
        // 180 degrees it matches the base angle that Rotate leans from.
        body->SetParent(trMoveLeftRight.get(), false);
        body->SetLocalPosition({0.0f, 0.0f, -0.75f});
        body->SetLocalScale({scale, scale, scale});
        body->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        std::vector<engine::Collider*> colliders;
        body->gameObject().GetComponentsInChildren(colliders, true);
        // The lab body's own colliders go off, so its parts cause no contacts in the race.
        for (engine::Collider* c : colliders) c->SetEnabled(false);
    }
    // The height is that of the highest part origin, never below 0, and is measured after placing
    // and scaling because both change it. The same walk moves each part to layer 0.
    float h = 0.0f;
    if (body)
        VisitTree(*body, [&h](engine::Transform& part) {
            h = std::max(h, part.position().y);
            part.gameObject().SetLayer(0);
        });
    const StatList& stats = OwnStats();
    SetSpeeds(stats, 0.0f);
    bool tallHead = false;
    if (const LabPlayer* lab = myLab.get())
        for (DNA d : DnaGroups::kTallHeads) tallHead = tallHead || lab->HaveDNA(d);
    // Tall heads need more room above that point: at a height of 2 the crown sits at 2.8 instead
    // of 2.45.
    const float b = tallHead ? 0.8f : 0.45f;
    if (engine::Transform* c = crown.get()) c->SetLocalPosition({0.0f, h + b, -0.5f});
    if (engine::ParticleSystem* stun = psStun.get())
        stun->transform().SetLocalPosition({0.0f, h + 0.4f, 0.0f});
    // Animations play in proportion to the speed: a run speed of 6 over a default of 5 gives 1.2.
    // The defaults must not be 0.
    SetAnimFloat(kRunSpeed, runSpeed / defaultRunSpeed);
    SetAnimFloat(kSwimSpeed, swimSpeed / defaultSwimSpeed);
    SetAnimFloat(kClimbSpeed, climbSpeed / defaultClimbSpeed);
    SetAnimFloat(kFlySpeed, flySpeed / defaultFlySpeed);
    damage = static_cast<float>(StatScript::GetValue(StatType::Strength, stats));
}

// [SECTION] rivals

void PlayerScript::CheckDistTimer() {
    checkTimer += engine::Time::deltaTime();
    if (checkTimer < kDistanceCheckSeconds) return;
    // Starting again from 0 drops the excess, so checks are at least kDistanceCheckSeconds apart.
    checkTimer = 0.0f;
    CheckIsPlayerDistance();
}

float PlayerScript::CatchUpBonus(float rivalZ, float playerZ) {
    // A rival less than 2 units behind, or ahead, gets nothing. At 3 units behind the sum is -1
    // and the bonus 1; from 3.5 units on it stays at 1.5.
    return -std::clamp(rivalZ - playerZ + kCatchUpStart, -kMaxCatchUp, 0.0f);
}

void PlayerScript::CheckIsPlayerDistance() {
    // Both transforms are set in Start, so a check before either runner has started is skipped.
    if (!scr || !tr || !scr->tr) return;
    SetSpeeds(OwnStats(), CatchUpBonus(tr->position().z, scr->tr->position().z));
    // SetSpeeds changes only the stored speeds; this passes the one for the current road to the
    // follower.
    SetFollowSpeed(CurrentRoadSpeed());
}

void AnimHandleDino::Attack() {
    // Passes a hit on to the runner, where it has no effect while no wall is being touched.
    if (PlayerScript* p = playerScript.get()) p->Attack();
}

}  // namespace GenoSprint
