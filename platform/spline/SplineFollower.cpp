/*
 * Moves an object along a track and reports what it passes. Each move first stores the new percent
 * and places the object, then fires triggers, junctions and end events in that order, so listeners
 * see the follower at its destination. A listener may move it again or change its track; a serial
 * number raised by every such change lets the interrupted move notice and drop its remaining
 * events. Positions are held on the track's full range and converted only for callers using the
 * clip range.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/spline/Node.h"

namespace engine {

// Subscriptions are not copied: they were made at run time for the original.
SplineFollower::SplineFollower(const SplineFollower& other)
    : Behaviour(other),
      follow(other.follow),
      followSpeed(other.followSpeed),
      direction(other.direction),
      motion(other.motion),
      spline_(other.spline_),
      percent_(other.percent_),
      clipFrom_(other.clipFrom_),
      clipTo_(other.clipTo_),
      result_(other.result_) {
    // The list of passed junctions is not copied, so its capacity has to be reserved again here.
    passed_.reserve(kReservedJunctions);
}

void SplineFollower::Start() {
    Place();
}

void SplineFollower::Update() {
    if (follow && spline_) Move(followSpeed * Time::deltaTime());
}

void SplineFollower::RemapReferences(const CloneMap& map) {
    map.Remap(spline_);
}

// ------------------------------------------------------------------------------------------ placing

void SplineFollower::SetSpline(SplineComputer* track) {
    spline_ = Ref<SplineComputer>(track);
    percent_ = std::clamp(percent_, clipFrom_, clipTo_);
    // Raised even when the same track is set again, so a move whose listener called this stops
    // reporting.
    ++serial_;
    Place();
}

// Never reports ends, even when it lands on one; only Move does.
void SplineFollower::SetPercent(double percent, bool checkTriggers, bool handleJunctions) {
    MoveTo(UnclipPercent(percent), checkTriggers, handleJunctions, false);
}

void SplineFollower::Move(float distance) {
    SplineComputer* track = spline_.get();
    if (!track) return;
    Spline::Direction way = direction;
    if (distance < 0.0f) {
        // A negative distance becomes a positive one the other way: speed -3 over 0.5 seconds
        // gives -1.5, which travels 1.5 against direction.
        way = Spline::Opposite(way);
        distance = -distance;
    }
    // Travel stops at the ends of the track, not at the clip range, so the result is limited again
    // here.
    double to = std::clamp(track->Travel(percent_, distance, way), clipFrom_, clipTo_);
    MoveTo(to, true, true, true);
}

void SplineFollower::RebuildImmediate() {
    Place();
}

void SplineFollower::MoveTo(double fullPercent, bool checkTriggers, bool handleJunctions, bool reportEnds) {
    const double from = percent_;
    percent_ = std::clamp(Spline::ClampPercent(fullPercent), clipFrom_, clipTo_);
    const unsigned serial = ++serial_;
    Place();
    SplineComputer* track = spline_.get();
    // A follower already resting at an end gets no further events when pushed against it.
    if (!track || from == percent_) return;
    const double to = percent_;
    if (checkTriggers && !CheckTriggers(*track, from, to)) return;
    // Checked between stages because from and to describe this move only; after a listener's own
    // move they no longer match the follower.
    if (!Unchanged(track, serial)) return;
    if (handleJunctions && !CheckJunctions(*track, from, to)) return;
    if (!Unchanged(track, serial)) return;
    if (reportEnds) ReportEnds(from, to);
}

void SplineFollower::Place() {
    SplineComputer* track = spline_.get();
    if (!track) return;
    track->Evaluate(percent_, result_);
    if (!motion.applyPosition && !motion.applyRotation) return;
    // Travelling backward turns the object around, and right turns with it. With up (0, 1, 0) and
    // facing (0, 0, 1), right is (1, 0, 0); backward it is (-1, 0, 0), so the same x offset lands
    // on the other side of the track.
    const Vector3 facing = direction == Spline::Direction::Forward ? result_.forward : -result_.forward;
    const Vector3 right = Vector3::Cross(result_.up, facing);
    const Vector3 position = result_.position + right * motion.offset.x + result_.up * motion.offset.y;
    const Quaternion rotation = Quaternion::LookRotation(facing, result_.up);
    Transform& t = transform();
    if (motion.applyPosition && motion.applyRotation)
        t.SetPositionAndRotation(position, rotation);
    else if (motion.applyPosition)
        t.SetPosition(position);
    else
        t.SetRotation(rotation);
}

// -------------------------------------------------------------------------------------------- events

// Returns false when a listener moved the follower or put it on another track; the rest of this move's
// events then belong to a position it no longer has.
bool SplineFollower::CheckTriggers(SplineComputer& track, double from, double to) {
    const unsigned serial = serial_;
    bool unchanged = true;
    // From here until EndCrossing, SetTriggerGroups and AddTriggerGroup leave the list being
    // walked alone. Triggers fire in list order, not in order of position.
    track.BeginCrossing();
    std::vector<SplineTriggerGroup>& groups = track.triggerGroups_;
    for (std::size_t g = 0; g < groups.size() && unchanged; ++g) {
        if (!groups[g].enabled) continue;
        for (std::size_t i = 0; i < groups[g].triggers.size() && unchanged; ++i) {
            SplineTrigger& trigger = groups[g].triggers[i];
            if (!trigger.enabled || !trigger.IsCrossedBy(from, to)) continue;
            trigger.onCross.Invoke(*this);
            unchanged = Unchanged(&track, serial);
        }
    }
    track.EndCrossing();
    return unchanged;
}

// Collects the junctions between the two positions and reports them in one event, in the order
// they were passed.
bool SplineFollower::CheckJunctions(SplineComputer& track, double from, double to) {
    // A junction listener that moves the follower gets no junction events of its own move.
    if (reportingJunctions_ || track.pointCount() < 2) return true;
    passed_.clear();
    const std::vector<SplineComputer::NodeLink>& links = track.nodeLinks();
    const bool forward = to > from;
    const std::size_t n = links.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Links are sorted by point index, so walking them from the back gives the passing order
        // of a backward move.
        const SplineComputer::NodeLink& link = links[forward ? k : n - 1 - k];
        Node* node = link.node.get();
        if (!node) continue;
        const double at = track.GetPointPercent(link.pointIndex);
        // The start is excluded and the arrival included: moving 0.2 to 0.5 and then 0.5 to 0.8
        // reports a junction at 0.5 once, in the first move.
        const bool passed = forward ? (from < at && at <= to) : (to <= at && at < from);
        if (passed) passed_.push_back({node, link.pointIndex, node->IndexOf(track, link.pointIndex)});
    }
    if (passed_.empty()) return true;
    const unsigned serial = serial_;
    // Listeners receive passed_ by reference; the flag keeps a nested move from clearing it while
    // they read.
    reportingJunctions_ = true;
    onNode.Invoke(passed_);
    reportingJunctions_ = false;
    return Unchanged(&track, serial);
}

void SplineFollower::ReportEnds(double from, double to) {
    if (to > from && to >= clipTo_)
        onEndReached.Invoke();
    else if (to < from && to <= clipFrom_)
        onBeginReached.Invoke();
}

// ---------------------------------------------------------------------------------------- clip range

void SplineFollower::SetClipRange(double from, double to) {
    from = Spline::ClampPercent(from);
    to = Spline::ClampPercent(to);
    if (from > to) {
        Log::Warning("SplineFollower '" + gameObject().name() +
                     "': clip range starts after it ends; swapped");
        std::swap(from, to);
    }
    clipFrom_ = from;
    clipTo_ = to;
    percent_ = std::clamp(percent_, clipFrom_, clipTo_);
    ++serial_;
    Place();
}

double SplineFollower::ClipPercent(double fullPercent) const {
    const double range = clipTo_ - clipFrom_;
    // An empty clip range has no width to divide by. Otherwise, clip 0.25 to 0.75 maps full 0.375
    // to 0.125 / 0.5 = 0.25.
    if (range <= 0.0) return 0.0;
    return Spline::ClampPercent((fullPercent - clipFrom_) / range);
}

double SplineFollower::UnclipPercent(double clippedPercent) const {
    // Written as a negation so that NaN also lands on clipFrom_. Both ends return the stored
    // limits without rounding.
    if (!(clippedPercent > 0.0)) return clipFrom_;
    if (clippedPercent >= 1.0) return clipTo_;
    return clipFrom_ + clippedPercent * (clipTo_ - clipFrom_);
}

}  // namespace engine
