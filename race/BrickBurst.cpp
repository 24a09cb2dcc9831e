#include "race/BrickBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "presentation/WorldMesh.h"
#include "race/BrickWall.h"
#include "race/RaceLook.h"

namespace GenoSprint {

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kBounceKeep = 0.4f;       // of the speed down, kept upwards by a bounce
constexpr float kGroundKeep = 0.55f;      // of the speed along the road, kept by a bounce
constexpr float kSpinKeep = 0.5f;         // of the turning, kept by a bounce
constexpr float kRestingSpeed = 1.2f;     // landing slower than this, a brick stays down
constexpr float kTurnFlatSpeed = 420.0f;  // degrees per second a grounded brick turns onto its face
constexpr float kEdgeMargin = 0.35f;      // bricks keep this far inside the road's edges
constexpr float kBrickPitch = 0.8f;       // about one brick per this much of the wall's width
constexpr int kRows = 4;
constexpr float kRowHeight = 0.5f;
constexpr int kMostStepsPerFrame = 8;  // a long frame catches up at most this much at once

constexpr unsigned kBrickRed = 0xC8553D, kBrickLight = 0xE07A5F;

float NearestFace(float degrees) {
    return 90.0f * std::round(degrees / 90.0f);
}

}  // namespace

// ---------------------------------------------------------------------------------------------- BrickFall

Quaternion BrickFall::Piece::rotation() const {
    return Quaternion::Euler(0.0f, yaw, 0.0f) * Quaternion::AngleAxis(tumble, Vector3::right());
}

void BrickFall::Launch(const std::vector<Vector3>& centres, Vector3 size, Road road, std::uint64_t seed) {
    pieces_.clear();
    half_ = size * 0.5f;
    road_ = road;
    stillCount_ = 0;
    elapsed_ = 0.0f;
    WorldRandom r(seed);
    for (const Vector3& c : centres) {
        Piece p;
        p.position = c;
        // Thrown away from the runners and apart from the middle; the higher rows fly higher and further.
        p.velocity = {c.x * r.Range(0.6f, 1.4f) + r.Range(-0.5f, 0.5f), r.Range(1.5f, 3.5f) + c.y * 0.8f,
                      r.Range(2.5f, 5.0f) + c.y * 1.0f};
        p.yaw = r.Range(-8.0f, 8.0f);
        p.yawSpeed = r.Range(-180.0f, 180.0f);
        p.tumbleSpeed = r.Range(200.0f, 600.0f) * (r.Below(2) ? 1.0f : -1.0f);
        pieces_.push_back(p);
    }
}

// How far the brick reaches below its centre as it is turned now.
float BrickFall::LowestBelowCentre(const Piece& p) const {
    const Quaternion q = p.rotation();
    return std::abs((q * Vector3::right()).y) * half_.x + std::abs((q * Vector3::up()).y) * half_.y +
           std::abs((q * Vector3::forward()).y) * half_.z;
}

void BrickFall::Step() {
    for (Piece& p : pieces_) {
        if (p.still) continue;
        if (p.grounded)
            TurnFlat(p);
        else
            Fly(p);
    }
    elapsed_ += kStep;
    if (elapsed_ < kLongest) return;
    for (Piece& p : pieces_) {
        if (p.still) continue;
        p.grounded = p.still = true;
        p.tumble = NearestFace(p.tumble);
        p.position.y = LowestBelowCentre(p);
        ++stillCount_;
    }
}

void BrickFall::Settle() {
    const int most = static_cast<int>(std::ceil(kLongest / kStep)) + 1;
    for (int i = 0; i < most && !still(); ++i) Step();
}

void BrickFall::Fly(Piece& p) {
    p.velocity.y -= kGravity * kStep;
    p.position += p.velocity * kStep;
    p.yaw += p.yawSpeed * kStep;
    p.tumble += p.tumbleSpeed * kStep;
    // The road's edge turns a brick back, as if it had struck the kerb.
    const float lo = road_.minX + kEdgeMargin, hi = road_.maxX - kEdgeMargin;
    if ((p.position.x < lo && p.velocity.x < 0.0f) || (p.position.x > hi && p.velocity.x > 0.0f))
        p.velocity.x *= -0.3f;
    p.position.x = std::clamp(p.position.x, std::min(lo, hi), std::max(lo, hi));
    const float reach = LowestBelowCentre(p);
    if (p.position.y - reach > 0.0f || p.velocity.y >= 0.0f) return;
    p.position.y = reach;
    Land(p);
}

void BrickFall::Land(Piece& p) {
    ++p.bounces;
    if (p.bounces >= kMostBounces || -p.velocity.y < kRestingSpeed) {
        p.grounded = true;
        p.velocity = {};
        return;
    }
    p.velocity = {p.velocity.x * kGroundKeep, -p.velocity.y * kBounceKeep, p.velocity.z * kGroundKeep};
    p.yawSpeed *= kSpinKeep;
    p.tumbleSpeed *= kSpinKeep;
}

// A brick down on the road rolls the rest of the way onto its nearest face, its underside on the road.
void BrickFall::TurnFlat(Piece& p) {
    const float target = NearestFace(p.tumble);
    const float turn = kTurnFlatSpeed * kStep;
    p.tumble =
        std::abs(target - p.tumble) <= turn ? target : p.tumble + std::copysign(turn, target - p.tumble);
    p.position.y = LowestBelowCentre(p);
    if (p.tumble != target) return;
    p.still = true;
    ++stillCount_;
}

// --------------------------------------------------------------------------------------------- BrickBurst

void BrickBurst::Build(float width, BrickFall::Road road, std::uint64_t seed,
                       const std::shared_ptr<engine::Material>& vertexPaint) {
    wall_ = gameObject().GetComponent<BrickWall>();
    road_ = road;
    seed_ = seed;
    engine::GameObject& bricks = RaceLook::Child("Bricks", &transform());
    bricks_ = &bricks.transform();
    auto red = RaceLook::Paint("Brick", RaceLook::Hex(kBrickRed));
    auto light = RaceLook::Paint("Brick light", RaceLook::Hex(kBrickLight));
    const int columns = std::max(1, static_cast<int>(std::round(width / kBrickPitch)));
    const float brick = width / static_cast<float>(columns);
    size_ = {brick * 0.94f, 0.46f, 0.5f};
    for (int row = 0; row < kRows; ++row)
        for (int c = 0; c < columns; ++c) {
            const float shift = (row % 2) ? brick * 0.25f : -brick * 0.25f;
            const float x = -width * 0.5f + brick * (static_cast<float>(c) + 0.5f) + shift;
            const Vector3 at{std::clamp(x, -width * 0.5f + brick * 0.5f, width * 0.5f - brick * 0.5f),
                             kRowHeight * 0.5f + kRowHeight * static_cast<float>(row), 0.0f};
            engine::GameObject& piece = RaceLook::Shape("Brick", bricks_.get(), engine::PrimitiveType::Cube,
                                                        at, size_, (row + c) % 2 ? red : light);
            // A wall stands on the road: it needs no shadow under it, and its flying bricks none either.
            piece.GetComponent<engine::MeshRenderer>()->shadowCastingMode = engine::ShadowCastingMode::Off;
            pool_.push_back(&piece.transform());
            starts_.push_back(at);
        }
    engine::GameObject& cracks = RaceLook::Child("Cracks", &transform());
    auto dark = RaceLook::Paint("Crack", RaceLook::Hex(0x3B1F1A));
    for (int i = 0; i < 3; ++i)
        RaceLook::Shape("Crack", &cracks.transform(), engine::PrimitiveType::Cube,
                        {-0.6f + 0.6f * static_cast<float>(i), 1.0f, -0.27f}, {0.08f, 1.2f, 0.02f}, dark,
                        {0.0f, 0.0f, 25.0f - 25.0f * static_cast<float>(i)});
    cracks.SetActive(false);
    // Where the bricks will lie, worked out now: one mesh in their two colours.
    fall_.Launch(starts_, size_, road_, seed_);
    fall_.Settle();
    WorldMesh pile;
    for (std::size_t i = 0; i < fall_.pieces().size(); ++i) {
        const BrickFall::Piece& p = fall_.pieces()[i];
        const int row = static_cast<int>(i) / columns, c = static_cast<int>(i) % columns;
        pile.Box(p.position, size_, RaceLook::Hex((row + c) % 2 ? kBrickRed : kBrickLight), p.rotation());
    }
    engine::GameObject& rubble = RaceLook::Child("Rubble", &transform());
    RaceLook::Draw(rubble, pile.Build("Rubble"), vertexPaint).shadowCastingMode =
        engine::ShadowCastingMode::Off;
    rubble.SetActive(false);
    rubble_ = &rubble;
}

void BrickBurst::Update() {
    if (!flying_) {
        const BrickWall* wall = wall_.get();
        if (!wall || !wall->broken()) return;
        Burst();
    }
    owed_ += engine::Time::deltaTime();
    for (int i = 0; i < kMostStepsPerFrame && owed_ >= BrickFall::kStep && !fall_.still(); ++i) {
        fall_.Step();
        owed_ -= BrickFall::kStep;
    }
    owed_ = std::min(owed_, BrickFall::kStep);
    Place();
    if (fall_.still()) Rest();
}

// The same throw the resting place was worked out from (the pool is reused: nothing is made now).
void BrickBurst::Burst() {
    fall_.Launch(starts_, size_, road_, seed_);
    flying_ = true;
    owed_ = 0.0f;
}

void BrickBurst::Place() {
    const auto& pieces = fall_.pieces();
    for (std::size_t i = 0; i < pieces.size() && i < pool_.size(); ++i) {
        pool_[i]->SetLocalPosition(pieces[i].position);
        pool_[i]->SetLocalRotation(pieces[i].rotation());
    }
}

// All still: the merged mesh takes the place of the single bricks, and nothing is left to do.
void BrickBurst::Rest() {
    flying_ = false;
    if (engine::Transform* bricks = bricks_.get()) bricks->gameObject().SetActive(false);
    if (engine::GameObject* rubble = rubble_.get()) rubble->SetActive(true);
    SetEnabled(false);
}

}  // namespace GenoSprint
