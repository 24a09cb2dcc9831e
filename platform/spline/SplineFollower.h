#pragma once
// Carries its object along a track at a speed in units per second, firing the track's triggers and the
// junction event as it passes them, and places the object on the track with a sideways / upward offset.
//
// Relative positions of the follower (GetPercent, SetPercent) are clipped: 0 is clipFrom and 1 is clipTo of
// the track's full range. result().percent is the raw percent on the whole track.
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/spline/SplineComputer.h"
#include "platform/spline/SplineEvent.h"

namespace engine {

class Node;

class SplineFollower : public Behaviour {
public:
    // A junction the follower has just passed: the node, the index of the node's point on the current track,
    // and the index of that track's entry among the node's connections.
    struct NodeConnection {
        Node* node = nullptr;
        int point = 0;
        int connectionIndex = -1;
    };
    struct Motion {
        Vector2 offset;  // x along the follower's right, y along the track's up
        bool applyPosition = true;
        bool applyRotation = true;
    };

    SplineFollower() { passed_.reserve(kReservedJunctions); }
    SplineFollower(const SplineFollower& other);
    static constexpr std::size_t kReservedJunctions = 4;  // junctions passed in one frame without allocating
    ~SplineFollower() override = default;

    bool follow = false;
    float followSpeed = 1.0f;  // units per second; a negative speed travels against direction
    Spline::Direction direction = Spline::Direction::Forward;
    Motion motion;

    SplineEvent<const std::vector<NodeConnection>&> onNode;
    SplineEvent<> onEndReached;    // arrived at clipTo moving forward
    SplineEvent<> onBeginReached;  // arrived at clipFrom moving backward

    // The track. Changing it keeps the full-range percent (clamped into the clip range) and places the
    // object on the new track at once, without firing anything.
    SplineComputer* spline() const { return spline_.get(); }
    void SetSpline(SplineComputer* track);

    const SplineSample& result() const { return result_; }
    double GetPercent() const { return ClipPercent(percent_); }
    // Places the follower at a clipped relative position. Triggers and junctions between the old and the new
    // position fire only when asked.
    void SetPercent(double percent, bool checkTriggers = false, bool handleJunctions = false);
    // Moves along the track by a distance in the follower's direction (negative: against it), firing
    // triggers, junctions and end events.
    void Move(float distance);
    // Re-reads the track at the current position and places the object again.
    void RebuildImmediate();

    // Clip range in the track's full range; the follower never leaves it.
    double clipFrom() const { return clipFrom_; }
    double clipTo() const { return clipTo_; }
    void SetClipRange(double from, double to);
    double ClipPercent(double fullPercent) const;
    double UnclipPercent(double clippedPercent) const;

    void Start() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    void MoveTo(double fullPercent, bool checkTriggers, bool handleJunctions, bool reportEnds);
    void Place();
    bool CheckTriggers(SplineComputer& track, double from, double to);
    bool CheckJunctions(SplineComputer& track, double from, double to);
    void ReportEnds(double from, double to);
    bool Unchanged(SplineComputer* track, unsigned serial) const {
        return spline_.get() == track && serial == serial_;
    }

    Ref<SplineComputer> spline_;
    double percent_ = 0.0;  // full range
    double clipFrom_ = 0.0;
    double clipTo_ = 1.0;
    SplineSample result_;
    unsigned serial_ = 0;  // bumped on every placement, so that events can tell whether a listener moved it
    std::vector<NodeConnection> passed_;
    bool reportingJunctions_ = false;
};

}  // namespace engine
