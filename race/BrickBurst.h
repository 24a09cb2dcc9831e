#pragma once
// What the bricks of a wall do once the wall is broken: they burst away from the runners, tumble, hit the
// road, bounce once or twice and come to rest lying flat. The flight is a small ballistic simulation of its
// own at a fixed step, seeded by the wall, so the same wall always throws its bricks the same way whatever
// the frame rate; where they come to rest is worked out when the wall is built and merged into one mesh,
// which takes the flying bricks' place once all of them lie still.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class Material;
}

namespace GenoSprint {

class BrickWall;

/// The bricks' flight in the wall's own space: the road is the plane y = 0 and the runners come from -z.
class BrickFall {
public:
    static constexpr float kStep = 1.0f / 60.0f;  // the simulation's own step, in seconds
    static constexpr float kGravity = 18.0f;
    static constexpr int kMostBounces = 2;   // a brick rests on the ground after this many bounces
    static constexpr float kLongest = 4.0f;  // seconds after which every brick lies still, however it flew

    struct Piece {
        engine::Vector3 position;  // of the brick's centre
        engine::Vector3 velocity;
        float yaw = 0.0f, yawSpeed = 0.0f;        // degrees about the vertical, per second
        float tumble = 0.0f, tumbleSpeed = 0.0f;  // end over end about the brick's long axis
        int bounces = 0;
        bool grounded = false;  // done flying: it only turns onto a face now
        bool still = false;     // lying flat on a face

        engine::Quaternion rotation() const;
    };

    /// The side range (x) the bricks stay within: the road's width beside the wall.
    struct Road {
        float minX = -2.0f, maxX = 2.0f;
    };

    /// Bricks of `size` at the given centres, thrown by the seed. The pool is made here, once.
    void Launch(const std::vector<engine::Vector3>& centres, engine::Vector3 size, Road road,
                std::uint64_t seed);
    /// One fixed step of every brick still moving.
    void Step();
    /// Steps until every brick lies still (at most kLongest seconds of steps).
    void Settle();

    bool still() const { return stillCount_ == static_cast<int>(pieces_.size()); }
    float elapsed() const { return elapsed_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
    engine::Vector3 half_;
    Road road_;
    int stillCount_ = 0;
    float elapsed_ = 0.0f;

    float LowestBelowCentre(const Piece& p) const;
    void Fly(Piece& p);
    void TurnFlat(Piece& p);
    void Land(Piece& p);
};

/// On the wall's object: its bricks (standing, then flying) and their merged resting place.
class BrickBurst : public engine::Behaviour {
public:
    /// The bricks of a wall `width` wide standing on the road at the wall's origin, the cracks its hits
    /// show and the rubble it leaves. `road`: the side range the bricks may land in; `seed`: the wall's.
    void Build(float width, BrickFall::Road road, std::uint64_t seed,
               const std::shared_ptr<engine::Material>& vertexPaint);

    void Update() override;

    const BrickFall& fall() const { return fall_; }
    bool flying() const { return flying_; }

private:
    engine::Ref<BrickWall> wall_;
    engine::Ref<engine::Transform> bricks_;
    engine::Ref<engine::GameObject> rubble_;
    std::vector<engine::Transform*> pool_;  // one per piece of the fall, in the same order
    std::vector<engine::Vector3> starts_;
    engine::Vector3 size_;
    BrickFall::Road road_;
    std::uint64_t seed_ = 0;
    BrickFall fall_;
    float owed_ = 0.0f;  // frame time not yet simulated
    bool flying_ = false;

    void Burst();
    void Place();
    void Rest();
};

}  // namespace GenoSprint
