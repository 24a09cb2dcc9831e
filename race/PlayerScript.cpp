/*
 * Moves one runner, player or rival, from the lab handover to the finish. SetLabPlayerToGame fits
 * the lab body onto the runner and derives its speeds; Go starts the follower, which carries the
 * runner along the track while Update adds steering, climbing and the rivals' catch-up. Road
 * actions and contacts change the state in roadAction and contacts, and CurrentRoadSpeed reads the
 * speed back from the animator and those flags. The player's speed passes through speeds.s and is
 * applied in SpeedUpInside, whereas a rival's goes straight to its follower.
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
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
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

// Share of the remaining sideways gap closed per second of frame time: a frame of 0.05 s closes 8
// * 0.05 = 0.4 of it.
constexpr float kSideSmoothing = 8.0f;
constexpr float kLeanPerUnit = 60.0f;
constexpr float kMaxLean = 45.0f;
// Change of the boost fraction per second, so a full boost builds up or fades in half a second.
constexpr float kBoostRate = 2.0f;
constexpr float kTreadmillFactor = 0.6f;
constexpr float kBalanceRange = 1.5f;
constexpr float kCatchUpStart = 2.0f;
constexpr float kMaxCatchUp = 1.5f;
// Room for the walls and rivals a runner can touch at once, reserved so that contacts never allocate.
constexpr std::size_t kReservedContacts = 8;
// The animators belong to parts a dinosaur may not wear, so an empty reference is skipped.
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
    // Only the player registers itself; the rivals measure their distance against this instance.
    if (isPlayer) scr = this;
    contacts.currentBrickwalls.reserve(kReservedContacts);
    contacts.inPlayer.reserve(kReservedContacts);
}

void PlayerScript::Start() {
    links.tr = &transform();
    links.follower = gameObject().GetComponent<engine::SplineFollower>();
    if (engine::Transform* side = links.trMoveLeftRight.get())
        links.body = side->gameObject().GetComponent<engine::BoxCollider>();
    engine::Ref<PlayerScript> self(this);
    if (engine::SplineFollower* f = links.follower.get())
        f->onNode.AddListener([self](const std::vector<engine::SplineFollower::NodeConnection>& passed) {
            if (PlayerScript* p = self.get()) p->OnNodePassed(passed);
        });
    // The sideways range before any junction; SetClamp replaces it when the runner takes a branch.
    steering.xMin = -2.0f;
    steering.xMax = 2.0f;
    if (GameResources::scr) GameResources::scr->SetPlayer(*this);
    // Update steers the player alone, so for a rival nothing here moves this value again, and its
    // sign decides which branch the rival takes in GetConnectorIndex.
    if (engine::SplineFollower* f = links.follower.get()) steering.vOffset.x = f->motion.offset.x;
}

void PlayerScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void PlayerScript::Update() {
    if (!GameResources::scr || !GameResources::scr->isGame || ranking.end) return;
    // A stun stops the player's steering and speed updates, while the climb below goes on
    // regardless.
    if (isPlayer && !contacts.stunned) {
        SetOffset();
        MoveRightLeft();
        SpeedUpInside();
    }
    if (roadAction.climb) Climbing();
    if (!isPlayer) CheckDistTimer();
}

// [SECTION] running and junctions

void PlayerScript::Go() {
    if (engine::SplineFollower* f = links.follower.get()) f->follow = true;
    SetFollowSpeed(speeds.runSpeed);
    SetAnim(kRun, true);
    SetLegsRun(true);
    SetArmPartsAnimation(kRun, true);
}

void PlayerScript::SetFollowSpeed(float speed) {
    speeds.s = speed;
    // The player's follower is left alone here because SpeedUpInside rewrites its speed from
    // speeds.s plus the boost on each steering frame.
    if (!isPlayer)
        if (engine::SplineFollower* f = links.follower.get()) f->followSpeed = speed;
}

void PlayerScript::SetClamp(NodeDirection direction) {
    LateralRange range;
    // A direction without a range of its own keeps the present limits.
    if (!ClampFor(direction, range)) return;
    steering.xMin = range.xMin;
    steering.xMax = range.xMax;
}

float PlayerScript::CurrentRoadSpeed() const {
    const engine::Animator* main = animators.anim.get();
    // The main animator's flags double as the record of the current road, so SetAnim must have run
    // before this is asked. Swimming, climbing and flying are tested ahead of the slowed roads; a
    // run speed of 5 becomes 5 * 0.6 = 3 on a treadmill or while balancing.
    if (main && main->GetBool(kSwim)) return speeds.swimSpeed;
    if (main && main->GetBool(kClimb)) return speeds.climbSpeed;
    if (main && main->GetBool(kFly)) return speeds.flySpeed;
    if (roadAction.balance || roadAction.lauf) return speeds.runSpeed * kTreadmillFactor;
    return speeds.runSpeed;
}

void PlayerScript::SetOffset() {
    // Steering is scaled by kWallSteering for as long as at least one wall is touched.
    const float f = contacts.currentBrickwalls.empty() ? 1.0f : kWallSteering;
    steering.vOffset.x =
        std::clamp(steering.vOffset.x + DeltaScript::DeltaX() * f, steering.xMin, steering.xMax);
}

void PlayerScript::MoveRightLeft() {
    engine::Transform* side = links.trMoveLeftRight.get();
    if (!side) return;
    // Capped at 1 because a frame longer than 0.125 s would otherwise carry the body past its
    // target.
    const float k = std::min(1.0f, kSideSmoothing * engine::Time::deltaTime());
    const engine::Vector3 now = side->localPosition();
    side->SetLocalPosition({engine::Mathf::Lerp(now.x, steering.vOffset.x, k),
                            engine::Mathf::Lerp(now.y, steering.vOffset.y, k), 0.0f});
    Rotate();
}

void PlayerScript::Rotate() {
    engine::Transform* side = links.trMoveLeftRight.get();
    if (!side) return;
    // The lean follows the gap between the wanted and the present position, so it fades as the
    // body catches up: a gap of 0.5 gives 30 degrees, and from 0.75 on it stays at 45.
    steering.yRotation =
        std::clamp((steering.vOffset.x - side->localPosition().x) * kLeanPerUnit, -kMaxLean, kMaxLean);
    engine::Transform* body = links.trMesh.get();
    // The body is turned only while it hangs under the sideways mover, which is not the case
    // before the handover or after the finish.
    if (!body || body->parent() != side) return;
    const float k = std::min(1.0f, kSideSmoothing * engine::Time::deltaTime());
    // 180 degrees is the resting turn that SetLabPlayerToGame gives the body; the lean is added to
    // it.
    body->SetLocalRotation(engine::Quaternion::Lerp(
        body->localRotation(), engine::Quaternion::Euler(0.0f, 180.0f + steering.yRotation, 0.0f), k));
}

void PlayerScript::SpeedUpInside() {
    const float step = kBoostRate * engine::Time::deltaTime();
    // The fraction rises while the player overlaps a rival and falls otherwise, kept within 0 to
    // 1. At 0.5, half of insideSpeed is added to the road speed.
    speeds.t = std::clamp(contacts.inPlayer.empty() ? speeds.t - step : speeds.t + step, 0.0f, 1.0f);
    if (engine::SplineFollower* f = links.follower.get())
        f->followSpeed = speeds.insideSpeed * speeds.t + speeds.s;
}

int PlayerScript::GetConnectorIndex(engine::Node& node) {
    const RoadNode* road = node.gameObject().GetComponent<RoadNode>();
    // The side the runner is on picks the branch: below 0 is left, while exactly 0 counts as
    // right. Without a matching crossing the first connection is taken and the limits stay as they
    // are.
    const RoadNode::NodeCross* cross =
        road ? road->GetDirection(steering.vOffset.x < 0.0f ? NodeDirection::Left : NodeDirection::Right)
             : nullptr;
    if (!cross) return 0;
    SetClamp(cross->dir);
    return cross->connector;
}

void PlayerScript::OnNodePassed(const std::vector<engine::SplineFollower::NodeConnection>& passed) {
    engine::SplineFollower* f = links.follower.get();
    engine::SplineComputer* track = f ? f->spline() : nullptr;
    // Only a node reached at the very end of the track is a junction to act on; nodes passed along
    // the way change nothing.
    if (!track || passed.empty() || !passed.front().node || f->GetPercent() != 1.0) return;
    engine::Node& node = *passed.front().node;
    const int connector = GetConnectorIndex(node);
    const auto& connections = node.GetConnections();
    // The index comes from the RoadNode's data, so it is checked against the node's real
    // connections before use.
    if (connector < 0 || connector >= static_cast<int>(connections.size())) {
        engine::Log::Error("Junction " + node.gameObject().name() + ": branch " + std::to_string(connector) +
                           " is not one of its connections; the runner stays on its track");
        return;
    }
    const engine::Node::Connection& next = connections[static_cast<std::size_t>(connector)];
    engine::SplineComputer* nextTrack = next.spline.get();
    if (!nextTrack) return;
    const double nodePercent = track->GetPointPercent(passed.front().point);
    // The distance run beyond the node is measured on the old track, before SetSpline replaces it,
    // and travelled again on the new one. A runner 0.3 past the node starts 0.3 from the new
    // track's connecting point, so no ground is lost at a junction.
    const float overshoot = track->CalculateLength(nodePercent, f->result().percent);
    f->SetSpline(nextTrack);
    const double from = nextTrack->GetPointPercent(next.pointIndex);
    const double to = nextTrack->Travel(from, overshoot, f->direction);
    f->SetPercent(f->ClipPercent(to), false, false);
    nextTrack->RebuildImmediate();
    f->RebuildImmediate();
}

// [SECTION] road actions

void PlayerScript::SetClimb(ActionRoad& road) {
    // The climb moves the transform itself, so the follower must not move it as well.
    if (engine::SplineFollower* f = links.follower.get()) f->follow = false;
    // Has to come before the position is read below, so that the climb starts from wherever this
    // step leaves the runner.
    StepUpToClimbingWall(road);
    roadAction.climbRoad = &road;
    engine::SplineComputer* next = road.nextSpline.get();
    // The next track's first point gives the height of the top. The target keeps the runner's own
    // x and z, which makes the climb purely vertical.
    roadAction.yClimb = next ? next->GetPointPosition(0).y : transform().position().y;
    const engine::Vector3 at = transform().position();
    roadAction.v3ToClimb = {at.x, roadAction.yClimb, at.z};
    roadAction.climbStartY = at.y;
    SetAnim(kClimb, true);
    SetLegsRun(false);
    SetArmPartsAnimation(kClimb, true);
    roadAction.climb = true;
}

void PlayerScript::Climbing() {
    engine::Transform& self = links.tr ? *links.tr : transform();
    self.SetPosition(engine::Vector3::MoveTowards(self.position(), roadAction.v3ToClimb,
                                                  speeds.climbSpeed * engine::Time::deltaTime()));
    // The exact comparison works because MoveTowards ends on the target itself once the remaining
    // distance fits into one step.
    if (self.position().y != roadAction.yClimb) return;
    ActionRoad* road = roadAction.climbRoad.get();
    engine::SplineFollower* f = links.follower.get();
    if (road && f && road->nextSpline) {
        // The track is changed before the percent is set, since the percent refers to the
        // follower's current track; 0 is the start of the track above the wall.
        f->SetSpline(road->nextSpline.get());
        f->follow = true;
        f->SetPercent(0.0, false, false);
        f->RebuildImmediate();
    }
    roadAction.climb = false;
    SetFollowSpeed(speeds.runSpeed);
    SetAnim(kClimb, false);
    SetLegsRun(true);
    SetArmPartsAnimation(kClimb, false);
}

void PlayerScript::SetSwim(bool swim) {
    SetAnim(kSwim, swim);
    // The legs run in the water too and keep running on leaving it, so this does not depend on
    // swim.
    SetLegsRun(true);
    SetArmPartsAnimation(kSwim, swim);
    if (DinoColor* color = links.dinoColor.get()) color->SetTail(swim);
    SetFollowSpeed(swim ? speeds.swimSpeed : speeds.runSpeed);
}

void PlayerScript::SetLaufband(bool on) {
    roadAction.lauf = on;
    SetFollowSpeed(on ? speeds.runSpeed * kTreadmillFactor : speeds.runSpeed);
}

void PlayerScript::SetBalance(bool on) {
    // A dinosaur that can fly crosses in the air: it takes the fly speed with its legs still, and
    // neither the balance flag nor the narrower range applies to it.
    if (abilities.canFly) {
        SetFollowSpeed(on ? speeds.flySpeed : speeds.runSpeed);
        SetAnim(kFly, on);
        SetLegsRun(!on);
        SetArmPartsAnimation(kFly, on);
        return;
    }
    roadAction.balance = on;
    SetAnim(kBalance, on);
    SetLegsRun(true);
    SetArmPartsAnimation(kBalance, on);
    float speed = speeds.runSpeed;
    if (on) {
        // Each limit keeps its side and takes the size 1.5: -2 to 2 becomes -1.5 to 1.5, while a
        // range of 1 to 3 shrinks to the single position 1.5.
        steering.xMin = steering.xMin < 0.0f ? -kBalanceRange : kBalanceRange;
        steering.xMax = steering.xMax < 0.0f ? -kBalanceRange : kBalanceRange;
        speed = speeds.runSpeed * kTreadmillFactor;
    }
    SetFollowSpeed(speed);
}

void PlayerScript::CheckJump() {
    if (!abilities.canJump) return;
    // The flag stays up for kJumpSeconds, until IsJumpOff clears it, and keeps further jump
    // markers from starting a second jump meanwhile.
    roadAction.isJumping = true;
    if (isPlayer) SA::PlayHaptic(HapticKind::MediumImpact);
    Invoke<&PlayerScript::IsJumpOff>(kJumpSeconds);
    SetAnimTrigger(kJump);
}

void PlayerScript::IsJumpOff() {
    roadAction.isJumping = false;
}

// [SECTION] walls and hazards

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    const engine::NameHash tag = other.gameObject().tagHash();
    if (tag == kBrickwall) {
        if (BrickWall* wall = other.gameObject().GetComponent<BrickWall>()) MeetWall(*wall);
    } else if (tag == kObstacle) {
        // Jumpers are spared by obstacles but not by mines, whose branch lacks this test. In both,
        // a runner already stunned is passed over, so one stun cannot restart another.
        if (abilities.canJump || contacts.stunned) return;
        if (isPlayer) {
            SA::PlayHaptic(HapticKind::MediumImpact);
            SoundManager::PlaySound(SoundManager::SoundType::ObstacleHit, 1.0f, 1.0f, 0.0f);
        }
        if (ObstacleScript* obstacle = other.gameObject().GetComponent<ObstacleScript>()) obstacle->Explode();
        Stun();
    } else if (tag == kMine) {
        if (contacts.stunned) return;
        if (isPlayer) {
            SA::PlayHaptic(HapticKind::MediumImpact);
            SoundManager::PlaySound(SoundManager::SoundType::ObstacleHit, 1.0f, 1.0f, 0.0f);
        }
        if (MineScript* mine = other.gameObject().GetComponent<MineScript>()) mine->Explode();
        Stun();
    } else if (tag == kJumpMarker) {
        if (!roadAction.isJumping) CheckJump();
    } else if (tag == kPlayer) {
        TrackOverlap(other, true);
    }
}

void PlayerScript::OnTriggerStay(engine::Collider& other) {
    // Repeated while the overlap lasts; TrackOverlap adds a rival once only, so the repeats merely
    // refresh the speed.
    if (other.gameObject().tagHash() == kPlayer) TrackOverlap(other, true);
}

void PlayerScript::OnTriggerExit(engine::Collider& other) {
    const engine::NameHash tag = other.gameObject().tagHash();
    if (tag == kBrickwall) {
        auto it = std::find(contacts.currentBrickwalls.begin(), contacts.currentBrickwalls.end(),
                            engine::Ref<BrickWall>(other.gameObject().GetComponent<BrickWall>()));
        // The wall may already be gone from the list, so it is looked up first. CheckWalls runs
        // either way and lets the runner go once no wall is left.
        if (it != contacts.currentBrickwalls.end()) contacts.currentBrickwalls.erase(it);
        CheckWalls();
    } else if (tag == kPlayer) {
        TrackOverlap(other, false);
    }
}

void PlayerScript::TrackOverlap(engine::Collider& other, bool inside) {
    if (!isPlayer) return;
    // The collider may sit on a child of the rival, hence the search through its parents; the
    // player's own colliders are ruled out by the test below.
    PlayerScript* rival = other.gameObject().GetComponentInParent<PlayerScript>();
    if (rival && rival != this) {
        const engine::Ref<PlayerScript> ref(rival);
        auto it = std::find(contacts.inPlayer.begin(), contacts.inPlayer.end(), ref);
        if (inside && it == contacts.inPlayer.end()) contacts.inPlayer.push_back(ref);
        if (!inside && it != contacts.inPlayer.end()) contacts.inPlayer.erase(it);
    }
    // Reached for other colliders with the player tag too; it sets the road speed anew, and the
    // boost is added later in SpeedUpInside.
    SetFollowSpeed(CurrentRoadSpeed());
}

void PlayerScript::Attack() {
    if (contacts.currentBrickwalls.empty()) return;
    if (isPlayer) SA::PlayHaptic(HapticKind::MediumImpact);
    // One blow hits one wall, the first in the list, even when several are touched.
    if (BrickWall* wall = contacts.currentBrickwalls.front().get())
        wall->GetDamage(abilities.damage, isPlayer);
}

void PlayerScript::CheckWalls() {
    // The attack goes on until the last wall has left the list; only then do the run animation and
    // the follower resume.
    if (!contacts.currentBrickwalls.empty()) return;
    SetAnim(kAttack, false);
    SetLegsRun(true);
    SetArmPartsAnimation(kRun, true);
    if (engine::SplineFollower* f = links.follower.get()) f->follow = true;
}

void PlayerScript::Stun() {
    contacts.stunned = true;
    // Disabling the animators freezes the pose for the length of the stun; StunFinish enables them
    // again.
    SetAnimActive(false);
    PlayEffect(effects.psStun);
    if (engine::SplineFollower* f = links.follower.get()) f->follow = false;
    Invoke<&PlayerScript::StunFinish>(kStunSeconds);
}

void PlayerScript::StunFinish() {
    contacts.stunned = false;
    SetAnimActive(true);
    // A climb carries the runner by itself; the follower would pull it back to the foot of the wall. A wall
    // still holds the runner until it breaks.
    if (roadAction.climb || !contacts.currentBrickwalls.empty()) return;
    if (engine::SplineFollower* f = links.follower.get()) f->follow = true;
}

// [SECTION] animation

std::array<engine::Animator*, 11> PlayerScript::Controllers() const {
    // Entries are null for parts the dinosaur lacks, so callers test each one.
    return {animators.anim.get(),         animators.animArm.get(),    animators.animArmHulk.get(),
            animators.animLegDevil.get(), animators.beine.get(),      animators.monkeyArms.get(),
            animators.frogArms.get(),     animators.robotRArms.get(), animators.robotLArms.get(),
            animators.robotLLegs.get(),   animators.robotRLegs.get()};
}

void PlayerScript::SetAnim(engine::NameHash a, bool b) {
    // These four share the body's states. The legs and the arm parts have setters of their own,
    // because a climb, for example, stops the legs while the arms go on.
    for (const auto* ref :
         {&animators.anim, &animators.animArm, &animators.animArmHulk, &animators.animLegDevil})
        SetBool(*ref, a, b);
}

void PlayerScript::SetArmPartsAnimation(engine::NameHash a, bool b) {
    for (const auto* ref : {&animators.monkeyArms, &animators.frogArms, &animators.robotRArms,
                            &animators.robotLArms, &animators.robotLLegs, &animators.robotRLegs})
        SetBool(*ref, a, b);
}

void PlayerScript::SetLegsRun(bool run) {
    SetBool(animators.beine, kRun, run);
}

void PlayerScript::SetAnimTrigger(engine::NameHash a) {
    for (const auto* ref :
         {&animators.anim, &animators.animArm, &animators.animArmHulk, &animators.animLegDevil})
        if (engine::Animator* animator = ref->get()) animator->SetTrigger(a);
}

void PlayerScript::SetAnimFloat(engine::NameHash name, float v) {
    for (const auto* ref :
         {&animators.anim, &animators.animArm, &animators.animArmHulk, &animators.animLegDevil})
        if (engine::Animator* animator = ref->get()) animator->SetFloat(name, v);
}

void PlayerScript::SetAnimActive(bool b) {
    animActive_ = b;
    for (engine::Animator* a : Controllers())
        if (a) a->SetEnabled(b);
}

// [SECTION] handover

const StatList& PlayerScript::OwnStats() const {
    // An empty list that outlives the call, so a reference can be returned even when no StatScript
    // exists.
    static const StatList none;
    const StatScript* stats = StatScript::scr;
    if (!stats) return none;
    if (isPlayer) return stats->myStats;
    return right ? stats->rightStats : stats->leftStats;
}

void PlayerScript::SetSpeeds(const StatList& stats, float bonus) {
    const auto value = [&stats](StatType type) {
        return static_cast<float>(StatScript::GetValue(type, stats));
    };
    // Worked out from the defaults on each call, so a catch-up bonus replaces the previous one
    // instead of piling up. A Run value of 25 adds 25 / 50 = 0.5, and the same value in Swim adds
    // 25 / 30, about 0.83.
    speeds.runSpeed = speeds.defaultRunSpeed + bonus + value(StatType::Run) / 50.0f;
    speeds.swimSpeed = speeds.defaultSwimSpeed + bonus + value(StatType::Swim) / 30.0f;
    speeds.climbSpeed = speeds.defaultClimbSpeed + bonus + value(StatType::Climb) / 40.0f;
    speeds.flySpeed = speeds.defaultFlySpeed + bonus + value(StatType::Fly) / 50.0f;
}

// The marker takes the colour of the player's dinosaur (its skin's first material).
void PlayerScript::PaintMarker(engine::Transform& marker) const {
    const DinoColor* skin = links.dinoColor.get();
    if (!skin) return;
    std::shared_ptr<engine::Material> colour;
    // The search runs through every set without stopping, so if several match the skin's colour,
    // the last one with a material counts.
    for (const DinoColor::MaterialClass& set : skin->mats)
        if (set.color == skin->colorType && !set.m.empty()) colour = set.m.front();
    if (!colour) return;
    for (engine::MeshRenderer* r : marker.gameObject().GetComponentsInChildren<engine::MeshRenderer>())
        if (const std::shared_ptr<engine::Material> m = r->sharedMaterial()) m->color = colour->color;
}

// The top of the body as drawn, in the sideways mover's space: the middle of the highest part's top.
engine::Vector3 PlayerScript::HeadTop() const {
    engine::Transform* body = links.trMesh.get();
    engine::Transform* side = links.trMoveLeftRight.get();
    if (!body || !side) return {0.0f, 1.0f, -0.5f};
    engine::Vector3 top{0.0f, 0.0f, -0.5f};
    bool any = false;
    for (const engine::Renderer* r : body->gameObject().GetComponentsInChildren<engine::Renderer>()) {
        // Hidden renderers are left out, so a part that is not drawn cannot raise the crown or the
        // marker.
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        const engine::Vector3 p = side->InverseTransformPoint({b.center.x, b.max().y, b.center.z});
        // The first part is taken whatever its height; comparing it with the initial zero would
        // lose a body that lies wholly below the mover's origin.
        if (!any || p.y > top.y) top = p;
        any = true;
    }
    return top;
}

void PlayerScript::SetLabPlayerToGame() {
    handedOver_ = true;
    engine::Transform* body = links.trMesh.get();
    if (body) {
        // The body is attached, placed, scaled and turned before anything is measured, because
        // HeadTop depends on its final size and pose.
        body->SetParent(links.trMoveLeftRight.get(), false);
        body->SetLocalPosition({0.0f, 0.0f, -0.75f});
        body->SetLocalScale({links.scale, links.scale, links.scale});
        body->SetLocalRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        std::vector<engine::Collider*> colliders;
        body->gameObject().GetComponentsInChildren(colliders, true);
        // The body's own colliders are switched off so that they cause no contacts during the
        // race.
        for (engine::Collider* c : colliders) c->SetEnabled(false);
    }
    if (body) VisitTree(*body, [](engine::Transform& part) { part.gameObject().SetLayer(0); });
    links.drawnFront = DrawnFront();
    const StatList& stats = OwnStats();
    SetSpeeds(stats, 0.0f);
    const engine::Vector3 head = HeadTop();
    const float h = head.y;
    // The crown sits on the head where it is drawn, and the marker floats above both.
    if (engine::Transform* c = ranking.crown.get())
        c->SetLocalPosition(head - engine::Vector3::up() * kCrownSink);
    if (engine::Transform* m = ranking.marker.get()) {
        // Over the body's pivot, so that it stays over the body when the body turns on the podium.
        const engine::Vector3 pivot = body ? body->localPosition() : engine::Vector3::zero();
        m->SetLocalPosition({pivot.x, h + kMarkerAboveHead, pivot.z});
        PaintMarker(*m);
    }
    if (engine::ParticleSystem* stun = effects.psStun.get())
        stun->transform().SetLocalPosition({0.0f, h + 0.4f, 0.0f});
    // Playback follows speed: with a default of 5, a run speed of 5.5 gives 1.1, so the strides
    // keep pace with the ground. The ratios are set here only; a later catch-up bonus does not
    // alter them.
    SetAnimFloat(kRunSpeed, speeds.runSpeed / speeds.defaultRunSpeed);
    SetAnimFloat(kSwimSpeed, speeds.swimSpeed / speeds.defaultSwimSpeed);
    SetAnimFloat(kClimbSpeed, speeds.climbSpeed / speeds.defaultClimbSpeed);
    SetAnimFloat(kFlySpeed, speeds.flySpeed / speeds.defaultFlySpeed);
    abilities.damage = static_cast<float>(StatScript::GetValue(StatType::Strength, stats));
}

// [SECTION] rivals

void PlayerScript::CheckDistTimer() {
    speeds.checkTimer += engine::Time::deltaTime();
    // The distance is checked at intervals rather than on each frame; the bonus holds in between.
    if (speeds.checkTimer < kDistanceCheckSeconds) return;
    speeds.checkTimer = 0.0f;
    CheckIsPlayerDistance();
}

float PlayerScript::CatchUpBonus(float rivalZ, float playerZ) {
    // A rival gets nothing until it is more than 2 behind in z, then one unit of speed per unit of
    // distance, up to 1.5. At 3 behind, -3 + 2 = -1 gives a bonus of 1; at 5 behind, -3 is clamped
    // and gives 1.5.
    return -std::clamp(rivalZ - playerZ + kCatchUpStart, -kMaxCatchUp, 0.0f);
}

void PlayerScript::CheckIsPlayerDistance() {
    if (!scr || !links.tr || !scr->links.tr) return;
    // SetSpeeds changes the stored speeds only, so the line after it picks the one for the present
    // road and passes it to the follower.
    SetSpeeds(OwnStats(), CatchUpBonus(links.tr->position().z, scr->links.tr->position().z));
    SetFollowSpeed(CurrentRoadSpeed());
}

// Passes the blow from the dinosaur to its runner, which knows the walls and the damage; without a
// runner nothing happens.
void AnimHandleDino::Attack() {
    if (PlayerScript* p = playerScript.get()) p->Attack();
}

}  // namespace GenoSprint
