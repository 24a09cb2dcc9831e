/*
 * Turns a list of control points into a Catmull-Rom curve and answers questions about positions
 * and travelled distances along it. Points are stored in the object's local space and sampled into
 * localSamples_; BuildWorld carries those samples into world space and sums up their distances.
 * Changing the points or the sample rate rebuilds both stages at once, while a moved transform is
 * noticed on the next query, through EnsureWorld. Queries interpolate between neighbouring samples
 * rather than solving the curve again. Trigger groups replaced during a crossing wait until the
 * outermost crossing ends, and node links are kept sorted by point index.
 */
#include "platform/spline/SplineComputer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/spline/Node.h"

namespace engine {

namespace {

// The curve runs from p1 to p2, with p0 and p3 only shaping it: u = 0 gives exactly p1 and u = 1
// exactly p2, so consecutive segments join without a gap.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u;
    float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// Derivative of CatmullRom by u, not normalised. At u = 0 it is (p2 - p0) / 2 and at u = 1 (p3 -
// p1) / 2, so two segments sharing a point agree on the direction there.
Vector3 CatmullRomTangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
           0.5f;
}

// Up made perpendicular to forward; a normal along the track falls back to world up, then world forward.
Vector3 OrthogonalUp(Vector3 normal, Vector3 forward) {
    for (Vector3 candidate : {normal, Vector3::up(), Vector3::forward()}) {
        Vector3 up = Vector3::ProjectOnPlane(candidate, forward).normalized();
        // A candidate nearly parallel to forward all but vanishes when projected; the length test
        // passes over it and tries the next.
        if (up.sqrMagnitude() > 0.5f) return up;
    }
    return Vector3::up();
}

Vector3 DirectionOr(Vector3 direction, Vector3 fallback) {
    Vector3 n = direction.normalized();
    return n.sqrMagnitude() > 0.5f ? n : fallback;
}

}  // namespace

// The copy takes the local samples but not the world ones, which depend on its own transform. If
// the original is in the middle of a crossing with a replacement list waiting, the copy starts
// with that newer list, since it has no crossing of its own to wait for.
SplineComputer::SplineComputer(const SplineComputer& other)
    : Component(other),
      points_(other.points_),
      sampleRate_(other.sampleRate_),
      localSamples_(other.localSamples_),
      triggerGroups_(other.hasPendingGroups_ ? other.pendingGroups_ : other.triggerGroups_),
      nodeLinks_(other.nodeLinks_) {
    // Crossing subscriptions were made at run time for the original's users.
    for (SplineTriggerGroup& group : triggerGroups_)
        for (SplineTrigger& trigger : group.triggers) trigger.RemoveAllListeners();
}

// ------------------------------------------------------------------------------------------- points

void SplineComputer::SetPoints(std::vector<SplinePoint> points, Space space) {
    points_ = std::move(points);
    if (space == Space::World)
        for (SplinePoint& p : points_) {
            p.position = transform().InverseTransformPoint(p.position);
            p.normal = transform().InverseTransformDirection(p.normal);
        }
    RebuildImmediate();
}

bool SplineComputer::ValidPoint(int index, const char* operation) const {
    if (index >= 0 && index < pointCount()) return true;
    Log::Warning(std::string("SplineComputer::") + operation + ": point " + std::to_string(index) +
                 " of track '" + gameObject().name() + "' does not exist (" + std::to_string(pointCount()) +
                 " points)");
    return false;
}

SplinePoint SplineComputer::GetPoint(int index, Space space) const {
    // An invalid index yields a default point after the warning, so a caller can't tell it from a
    // real one by the result alone.
    if (!ValidPoint(index, "GetPoint")) return {};
    SplinePoint p = points_[static_cast<std::size_t>(index)];
    if (space == Space::World) {
        p.position = transform().TransformPoint(p.position);
        p.normal = transform().TransformDirection(p.normal);
    }
    return p;
}

Vector3 SplineComputer::GetPointPosition(int index, Space space) const {
    return GetPoint(index, space).position;
}

// Every call resamples the whole track, so many changes are cheaper through a single SetPoints.
void SplineComputer::SetPoint(int index, const SplinePoint& point, Space space) {
    if (!ValidPoint(index, "SetPoint")) return;
    SplinePoint p = point;
    if (space == Space::World) {
        p.position = transform().InverseTransformPoint(p.position);
        p.normal = transform().InverseTransformDirection(p.normal);
    }
    points_[static_cast<std::size_t>(index)] = p;
    RebuildImmediate();
}

void SplineComputer::SetPointPosition(int index, Vector3 position, Space space) {
    // Checked here as well, so that the warning names this operation and the default point from
    // GetPoint is never edited.
    if (!ValidPoint(index, "SetPointPosition")) return;
    SplinePoint p = GetPoint(index, space);
    p.position = position;
    SetPoint(index, p, space);
}

// Percent counts segments, not distance: with 5 points, index 2 is at 0.5 however long the
// segments are. Indices outside the track are clamped without a warning.
double SplineComputer::GetPointPercent(int index) const {
    if (pointCount() < 2) return 0.0;
    return static_cast<double>(std::clamp(index, 0, pointCount() - 1)) /
           static_cast<double>(pointCount() - 1);
}

// ------------------------------------------------------------------------------------------ samples

void SplineComputer::SetSampleRate(int samplesPerSegment) {
    // SampleLocal divides by the rate, so it must not fall below 1.
    sampleRate_ = std::max(1, samplesPerSegment);
    RebuildImmediate();
}

// The order matters, as BuildWorld reads the local samples. It is called directly because
// EnsureWorld would see an unchanged transform version and could keep the old samples.
void SplineComputer::RebuildImmediate() {
    SampleLocal();
    BuildWorld();
}

unsigned SplineComputer::buildVersion() const {
    // Refreshing first lets a moved transform show up in the number, so a caller comparing it with
    // a remembered one learns that its data is stale.
    EnsureWorld();
    return buildVersion_;
}

void SplineComputer::SampleLocal() {
    localSamples_.clear();
    const int n = pointCount();
    if (n == 0) return;
    if (n == 1) {
        SplineSample s;
        s.position = points_[0].position;
        s.up = OrthogonalUp(points_[0].normal, s.forward);
        s.size = points_[0].size;
        localSamples_.push_back(s);
        return;
    }
    const int segments = n - 1;
    // Neighbouring segments share a sample, and the last point adds one: 4 points at rate 10 give
    // 3 * 10 + 1 = 31 samples.
    const int count = segments * sampleRate_ + 1;
    localSamples_.reserve(static_cast<std::size_t>(count));
    auto at = [&](int i) { return points_[static_cast<std::size_t>(i)].position; };
    for (int j = 0; j < count; ++j) {
        // The final sample would fall into a segment that doesn't exist, so it is held in the last
        // one: with 31 samples at rate 10, j = 30 gives segment 2 and u = 1.
        int seg = std::min(j / sampleRate_, segments - 1);
        float u = static_cast<float>(j - seg * sampleRate_) / static_cast<float>(sampleRate_);
        Vector3 p1 = at(seg);
        Vector3 p2 = at(seg + 1);
        // Mirrored neighbours at the ends keep the curve's end tangents along the first and last segment.
        Vector3 p0 = seg > 0 ? at(seg - 1) : p1 * 2.0f - p2;
        Vector3 p3 = seg + 2 < n ? at(seg + 2) : p2 * 2.0f - p1;
        const SplinePoint& a = points_[static_cast<std::size_t>(seg)];
        const SplinePoint& b = points_[static_cast<std::size_t>(seg) + 1];

        SplineSample s;
        s.position = CatmullRom(p0, p1, p2, p3, u);
        Vector3 previous = localSamples_.empty() ? Vector3::forward() : localSamples_.back().forward;
        // Coinciding points can leave no tangent; the chord of the segment is tried next, then the
        // direction of the sample before, so that forward never becomes zero.
        s.forward = DirectionOr(CatmullRomTangent(p0, p1, p2, p3, u), DirectionOr(p2 - p1, previous));
        s.up = OrthogonalUp(Vector3::LerpUnclamped(a.normal, b.normal, u), s.forward);
        s.size = a.size + (b.size - a.size) * u;
        s.percent = static_cast<double>(j) / static_cast<double>(count - 1);
        localSamples_.push_back(s);
    }
}

void SplineComputer::EnsureWorld() const {
    if (!worldValid_ || worldTransformVersion_ != transform().version()) BuildWorld();
}

void SplineComputer::BuildWorld() const {
    const Transform& t = transform();
    worldSamples_.resize(localSamples_.size());
    distances_.resize(localSamples_.size());
    // Running length along the straight lines between world samples, so the object's scale counts.
    // Gaps of 3 and 2 give distances 0, 3 and 5; the list never decreases, which the binary search
    // in PercentAt relies on.
    double total = 0.0;
    for (std::size_t i = 0; i < localSamples_.size(); ++i) {
        const SplineSample& local = localSamples_[i];
        SplineSample& world = worldSamples_[i];
        world.position = t.TransformPoint(local.position);
        world.forward = DirectionOr(t.TransformVector(local.forward), t.forward());
        // Transforming may spoil the right angle between up and forward, so up is squared again
        // against the finished world forward.
        world.up = OrthogonalUp(t.TransformVector(local.up), world.forward);
        world.size = local.size;
        world.percent = local.percent;
        if (i > 0)
            total += static_cast<double>(Vector3::Distance(worldSamples_[i - 1].position, world.position));
        distances_[i] = total;
    }
    worldTransformVersion_ = t.version();
    worldValid_ = true;
    // Goes up with every rebuild, even one that gives the same samples.
    ++buildVersion_;
}

// The reference points into the cached samples, which a later rebuild overwrites; copy the sample
// to keep it. An index out of range gives the nearest end, and a track without points a shared
// default sample.
const SplineSample& SplineComputer::GetSample(int index) const {
    EnsureWorld();
    static const SplineSample empty;
    if (worldSamples_.empty()) return empty;
    return worldSamples_[static_cast<std::size_t>(std::clamp(index, 0, sampleCount() - 1))];
}

// --------------------------------------------------------------------------------------- evaluation

void SplineComputer::Evaluate(double percent, SplineSample& result) const {
    EnsureWorld();
    percent = Spline::ClampPercent(percent);
    if (worldSamples_.empty()) {
        result = SplineSample{};
        result.position = transform().position();
        result.percent = percent;
        return;
    }
    if (worldSamples_.size() == 1) {
        result = worldSamples_[0];
        result.percent = percent;
        return;
    }
    // With 5 samples, 0.6 scales to 2.4: sample 2 blended 0.4 of the way to sample 3. At 1.0 the
    // index is held at 3 with t = 1, so i + 1 stays inside the list.
    const double scaled = percent * static_cast<double>(worldSamples_.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), worldSamples_.size() - 2);
    const float t = static_cast<float>(scaled - static_cast<double>(i));
    const SplineSample& a = worldSamples_[i];
    const SplineSample& b = worldSamples_[i + 1];
    result.position = Vector3::LerpUnclamped(a.position, b.position, t);
    result.forward = DirectionOr(Vector3::LerpUnclamped(a.forward, b.forward, t), a.forward);
    result.up = OrthogonalUp(Vector3::LerpUnclamped(a.up, b.up, t), result.forward);
    result.size = a.size + (b.size - a.size) * t;
    result.percent = percent;
}

SplineSample SplineComputer::Evaluate(double percent) const {
    SplineSample s;
    Evaluate(percent, s);
    return s;
}

Vector3 SplineComputer::EvaluatePosition(double percent) const {
    return Evaluate(percent).position;
}

// Reads the distances as they stand; CalculateLength and Travel call EnsureWorld before using it,
// and a new caller must do the same.
double SplineComputer::DistanceAt(double percent) const {
    if (distances_.size() < 2) return 0.0;
    const double scaled = Spline::ClampPercent(percent) * static_cast<double>(distances_.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), distances_.size() - 2);
    const double t = scaled - static_cast<double>(i);
    return distances_[i] + (distances_[i + 1] - distances_[i]) * t;
}

double SplineComputer::PercentAt(double distance) const {
    // These two exits also guarantee that the search below finds a sample with another one before
    // it. Like DistanceAt, this expects refreshed distances.
    if (distances_.size() < 2 || distance <= 0.0) return 0.0;
    if (distance >= distances_.back()) return 1.0;
    // First sample beyond the distance; the segment before it holds the distance.
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // With distances 0, 3 and 5, a distance of 4 finds j = 2, so i = 1 and t = 0.5, giving (1 +
    // 0.5) / 2 = 0.75.
    const std::size_t j = static_cast<std::size_t>(it - distances_.begin());
    const std::size_t i = j - 1;
    const double segment = distances_[j] - distances_[i];
    const double t = segment > 0.0 ? (distance - distances_[i]) / segment : 0.0;
    return (static_cast<double>(i) + t) / static_cast<double>(distances_.size() - 1);
}

float SplineComputer::CalculateLength(double from, double to) const {
    EnsureWorld();
    // The absolute value makes the order of the two percents irrelevant.
    return static_cast<float>(std::abs(DistanceAt(to) - DistanceAt(from)));
}

double SplineComputer::Travel(double start, float distance, Spline::Direction direction) const {
    float moved = 0.0f;
    return Travel(start, distance, moved, direction);
}

double SplineComputer::Travel(double start, float distance, float& moved, Spline::Direction direction) const {
    EnsureWorld();
    start = Spline::ClampPercent(start);
    // An infinite or NaN distance doesn't move at all, rather than running to an end of the track.
    if (distances_.size() < 2 || !std::isfinite(distance)) {
        moved = 0.0f;
        return start;
    }
    const double from = DistanceAt(start);
    const double sign = direction == Spline::Direction::Forward ? 1.0 : -1.0;
    // Travel stops at the ends and doesn't wrap: on a track of length 10, going 5 forward from 8
    // ends at 10 with moved = 2. A negative distance goes against the given direction.
    const double to = std::clamp(from + sign * static_cast<double>(distance), 0.0, distances_.back());
    moved = static_cast<float>(std::abs(to - from));
    // Returning the start itself avoids a trip through PercentAt, which could shift the percent by
    // rounding or where samples coincide.
    if (moved == 0.0f) return start;
    return PercentAt(to);
}

// ----------------------------------------------------------------------------------- trigger groups

void SplineComputer::SetTriggerGroups(std::vector<SplineTriggerGroup> groups) {
    // The current list stays untouched while a crossing is under way; a second call before its end
    // replaces the waiting list.
    if (crossingDepth_ > 0) {
        pendingGroups_ = std::move(groups);
        hasPendingGroups_ = true;
        return;
    }
    triggerGroups_ = std::move(groups);
}

SplineTriggerGroup& SplineComputer::AddTriggerGroup(SplineTriggerGroup group) {
    if (crossingDepth_ > 0) {
        // The waiting list will replace the current one entirely, so it must begin with the
        // existing groups. If one is already waiting, the group joins that instead.
        if (!hasPendingGroups_) pendingGroups_ = triggerGroups_;
        hasPendingGroups_ = true;
        pendingGroups_.push_back(std::move(group));
        return pendingGroups_.back();
    }
    triggerGroups_.push_back(std::move(group));
    // The reference lasts only until the list next grows or is replaced.
    return triggerGroups_.back();
}

void SplineComputer::EndCrossing() {
    // Crossings can nest: going from depth 2 to 1 changes nothing, and only the outermost end
    // installs the waiting list.
    if (--crossingDepth_ > 0 || !hasPendingGroups_) return;
    triggerGroups_ = std::move(pendingGroups_);
    pendingGroups_.clear();
    hasPendingGroups_ = false;
}

// ------------------------------------------------------------------------------------------- nodes

Node* SplineComputer::GetNode(int pointIndex) const {
    // Links whose node is gone are skipped, so a later live link at the same point can still be
    // found.
    for (const NodeLink& link : nodeLinks_)
        if (link.pointIndex == pointIndex && link.node) return link.node.get();
    return nullptr;
}

void SplineComputer::LinkNode(Node& node, int pointIndex) {
    NodeLink link{pointIndex, Ref<Node>(node)};
    // Inserting behind equal indices keeps the order of linking, so GetNode returns the live node
    // linked first at a point.
    auto at = std::upper_bound(nodeLinks_.begin(), nodeLinks_.end(), pointIndex,
                               [](int p, const NodeLink& l) { return p < l.pointIndex; });
    nodeLinks_.insert(at, link);
}

void SplineComputer::UnlinkNode(const Node& node, int pointIndex) {
    // Dead links at this point are swept out along the way; those at other points stay.
    std::erase_if(nodeLinks_, [&](const NodeLink& l) {
        return l.pointIndex == pointIndex && (l.node.get() == &node || !l.node);
    });
}

void SplineComputer::RemapReferences(const CloneMap& map) {
    // The copy constructor takes the links as they are, so they still refer to the original's
    // nodes until remapped here.
    for (NodeLink& link : nodeLinks_) map.Remap(link.node);
}

}  // namespace engine
