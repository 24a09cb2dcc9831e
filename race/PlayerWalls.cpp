#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/spline/SplineComputer.h"
#include "race/ActionRoad.h"
#include "race/BrickWall.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"

// The runner's body at walls: it meets a brick wall when its front reaches the bricks and stands there until
// the wall breaks; a climber climbs just in front of the climbing wall's face. The front is the drawn body's
// where it reaches past the body's volume (a snout), found when the dinosaur is carried into the race.

namespace GenoSprint {

using RaceNames::kAttack;
using RaceNames::kRun;

namespace {

// A climber's body keeps this gap in front of the climbing wall's face.
constexpr float kClimbingGap = 0.02f;
// Putting a body's front at a face: close enough, the steps it may take, and the least share of a step along
// the road that goes along the course (the road runs slanted where a branch parts).
constexpr float kFaceTolerance = 0.001f;
constexpr int kFaceSteps = 4;
constexpr float kLeastSlope = 0.5f;

}  // namespace

// The runner stops at the wall and strikes it; its body stands at the face.
void PlayerScript::MeetWall(BrickWall& wall) {
    const engine::Ref<BrickWall> ref(&wall);
    if (std::find(contacts.currentBrickwalls.begin(), contacts.currentBrickwalls.end(), ref) !=
        contacts.currentBrickwalls.end())
        return;
    contacts.currentBrickwalls.push_back(ref);
    if (engine::SplineFollower* f = links.follower.get()) f->follow = false;
    SetAnim(RaceNames::kAttack, true);
    SetLegsRun(false);
    SetArmPartsAnimation(RaceNames::kRun, false);
    HoldAtWallFaces();
}

void PlayerScript::StandAtWalls() {
    const engine::BoxCollider* volume = BodyVolume();
    if (!volume) return;
    engine::shapes::Aabb body = volume->bounds();
    body.max.z = BodyFront();
    // Contacts are reported after the next physics step; a body that moved into a wall meets it now.
    if (LevelValues::scr)
        for (const engine::Ref<BrickWall>& ref : LevelValues::scr->brickWalls)
            if (BrickWall* wall = ref.get(); wall && !wall->broken() && body.Penetrates(wall->Solid()))
                MeetWall(*wall);
    HoldAtWallFaces();
    ClimbWhereTheWallIs();
}

void PlayerScript::HoldAtWallFaces() {
    float face = std::numeric_limits<float>::infinity();
    for (const engine::Ref<BrickWall>& ref : contacts.currentBrickwalls)
        if (const BrickWall* wall = ref.get(); wall && !wall->broken())
            face = std::min(face, wall->Solid().min.z);
    if (std::isfinite(face)) PutBodyFrontAt(face);
}

// A body reaching farther ahead than the climb's marker allows for starts its climb where it meets the wall.
void PlayerScript::ClimbWhereTheWallIs() {
    const engine::SplineFollower* f = links.follower.get();
    const engine::SplineComputer* track = f ? f->spline() : nullptr;
    if (roadAction.climb || contacts.stunned || !track) return;
    ActionRoad* road = track->gameObject().GetComponent<ActionRoad>();
    if (road && road->roadType == RoadType::Climb && road->wallFace &&
        BodyFront() > *road->wallFace - kClimbingGap)
        road->StartAction(*this);
}

// Where the body's front stands along the course: its volume's, or its snout's where that reaches farther.
float PlayerScript::BodyFront() {
    const engine::BoxCollider* volume = BodyVolume();
    const engine::Transform* side = links.trMoveLeftRight.get();
    float front = volume ? volume->bounds().max.z : transform().position().z;
    if (!links.drawnFront || !side) return front;
    const engine::shapes::Aabb& snout = *links.drawnFront;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p{corner & 1 ? snout.max.x : snout.min.x,
                                corner & 2 ? snout.max.y : snout.min.y,
                                corner & 4 ? snout.max.z : snout.min.z};
        front = std::max(front, side->TransformPoint(p).z);
    }
    return front;
}

// Moves the runner along its track until the front of its body stands at `z` along the course.
void PlayerScript::PutBodyFrontAt(float z) {
    engine::SplineFollower* f = links.follower.get();
    engine::SplineComputer* track = f ? f->spline() : nullptr;
    if (!track) return;
    for (int step = 0; step < kFaceSteps; ++step) {
        const float past = BodyFront() - z;
        if (std::fabs(past) <= kFaceTolerance) return;
        const float slope = std::max(std::fabs(f->result().forward.z), kLeastSlope);
        const auto way =
            past > 0.0f ? engine::Spline::Direction::Backward : engine::Spline::Direction::Forward;
        f->SetPercent(f->ClipPercent(track->Travel(f->result().percent, std::fabs(past) / slope, way)), false,
                      false);
    }
}

const engine::BoxCollider* PlayerScript::BodyVolume() {
    if (!links.body)
        if (engine::Transform* side = links.trMoveLeftRight.get())
            links.body = side->gameObject().GetComponent<engine::BoxCollider>();
    return links.body.get();
}

void PlayerScript::StepUpToClimbingWall(const ActionRoad& road) {
    if (road.wallFace) PutBodyFrontAt(*road.wallFace - kClimbingGap);
}

// The box of the drawn part reaching farthest ahead in the sideways mover's space, when it reaches past the
// volume's front (the body faces along the course when it is carried into the race).
std::optional<engine::shapes::Aabb> PlayerScript::DrawnFront() {
    engine::Transform* body = links.trMesh.get();
    engine::Transform* side = links.trMoveLeftRight.get();
    const engine::BoxCollider* volume = BodyVolume();
    if (!body || !side || !volume) return std::nullopt;
    std::optional<engine::shapes::Aabb> front;
    float farthest = volume->center().z + volume->size().z * 0.5f;
    for (const engine::Renderer* r : body->gameObject().GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        const engine::Bounds b = r->bounds();
        const engine::Vector3 lo = side->InverseTransformPoint(b.min()),
                              hi = side->InverseTransformPoint(b.max());
        const engine::shapes::Aabb part{engine::Vector3::Min(lo, hi), engine::Vector3::Max(lo, hi)};
        if (part.max.z > farthest) front = part, farthest = part.max.z;
    }
    return front;
}

}  // namespace GenoSprint
