#pragma once
// A track: control points joined by a smooth curve through every point (Catmull-Rom), sampled at a fixed
// rate per segment. Relative positions (percent, 0..1) are spread evenly over the segments, so control point
// i sits at i / (point count - 1). Lengths and travel by distance follow the sampled polyline in world space;
// the object's transform applies to everything the track reports in world space.
#include <vector>

#include "platform/object/Component.h"
#include "platform/spline/SplineSample.h"
#include "platform/spline/SplineTrigger.h"

namespace engine {

class Node;

class SplineComputer : public Component {
public:
    enum class Space { World, Local };
    struct NodeLink {
        int pointIndex = 0;
        Ref<Node> node;
    };
    static constexpr int kDefaultSampleRate = 10;

    SplineComputer() = default;
    SplineComputer(const SplineComputer& other);
    ~SplineComputer() override = default;

    // Control points. Every change rebuilds the sampled data at once.
    int pointCount() const { return static_cast<int>(points_.size()); }
    void SetPoints(std::vector<SplinePoint> points, Space space = Space::Local);
    SplinePoint GetPoint(int index, Space space = Space::World) const;
    Vector3 GetPointPosition(int index, Space space = Space::World) const;
    void SetPoint(int index, const SplinePoint& point, Space space = Space::Local);
    void SetPointPosition(int index, Vector3 position, Space space = Space::Local);
    // Relative position of control point index: index / (point count - 1).
    double GetPointPercent(int index) const;

    // Samples per segment between two control points (at least 1).
    int sampleRate() const { return sampleRate_; }
    void SetSampleRate(int samplesPerSegment);
    int sampleCount() const { return static_cast<int>(localSamples_.size()); }
    const SplineSample& GetSample(int index) const;
    void RebuildImmediate();
    // Bumped on every rebuild of the world-space samples; users with derived data compare it.
    unsigned buildVersion() const;

    // Evaluation in world space at a relative position (clamped to 0..1).
    SplineSample Evaluate(double percent) const;
    void Evaluate(double percent, SplineSample& result) const;
    Vector3 EvaluatePosition(double percent) const;

    // Length along the track between two relative positions, whichever comes first.
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    // The relative position reached from start after the given distance in the given direction; stops at the
    // ends of the track. moved receives the distance actually travelled.
    double Travel(double start, float distance,
                  Spline::Direction direction = Spline::Direction::Forward) const;
    double Travel(double start, float distance, float& moved, Spline::Direction direction) const;

    // Trigger groups. Followers check every enabled group's triggers as they move. Replace the groups with
    // SetTriggerGroups; while crossing events run, the replacement waits until they are done.
    std::vector<SplineTriggerGroup>& triggerGroups() { return triggerGroups_; }
    const std::vector<SplineTriggerGroup>& triggerGroups() const { return triggerGroups_; }
    void SetTriggerGroups(std::vector<SplineTriggerGroup> groups);
    SplineTriggerGroup& AddTriggerGroup(SplineTriggerGroup group = {});

    // Junction nodes at control points; kept up to date by Node::AddConnection / RemoveConnection.
    const std::vector<NodeLink>& nodeLinks() const { return nodeLinks_; }
    Node* GetNode(int pointIndex) const;

    void RemapReferences(const CloneMap& map) override;

private:
    friend class Node;
    friend class SplineFollower;
    void LinkNode(Node& node, int pointIndex);
    void UnlinkNode(const Node& node, int pointIndex);
    void BeginCrossing() { ++crossingDepth_; }
    void EndCrossing();

    void SampleLocal();
    void EnsureWorld() const;
    void BuildWorld() const;
    double DistanceAt(double percent) const;
    double PercentAt(double distance) const;
    bool ValidPoint(int index, const char* operation) const;

    std::vector<SplinePoint> points_;
    int sampleRate_ = kDefaultSampleRate;
    std::vector<SplineSample> localSamples_;
    mutable std::vector<SplineSample> worldSamples_;
    mutable std::vector<double> distances_;  // world length from the start to each sample
    mutable unsigned worldTransformVersion_ = 0;
    mutable bool worldValid_ = false;
    mutable unsigned buildVersion_ = 0;

    std::vector<SplineTriggerGroup> triggerGroups_;
    std::vector<SplineTriggerGroup> pendingGroups_;
    bool hasPendingGroups_ = false;
    int crossingDepth_ = 0;
    std::vector<NodeLink> nodeLinks_;  // sorted by point index
};

}  // namespace engine
