/*
 * Builds spline tracks from short lists of control points and checks what they report against
 * values worked out by hand or against a second track. An Engine is constructed first in each
 * test, then a track is made as a component on a new GameObject and queried by percent, a 0 to 1
 * position along the point list. Length, evaluation and travel are checked against one another, so
 * a change to sampling can show up in several tests at once. Later tests cover rebuilding after an
 * edit, missing points, and links between tracks and nodes when a hierarchy is copied.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "tests/platform/math_print.h"

using namespace engine;

namespace {

std::vector<SplinePoint> Points(std::initializer_list<Vector3> positions) {
    std::vector<SplinePoint> points;
    // Up vector and size are the same for every point, so position alone shapes a track.
    for (Vector3 p : positions) points.push_back({p, Vector3::up(), 1.0f});
    return points;
}

SplineComputer& MakeTrack(const char* name, std::initializer_list<Vector3> positions) {
    auto& track = GameObject::Create(name).AddComponent<SplineComputer>();
    track.SetPoints(Points(positions));
    return track;
}

// Five points give four segments, so point 2 sits at percent 2/4 = 0.5. The backing array lives as
// long as this list, which is why tests can pass it by value.
const std::initializer_list<Vector3> kCurve = {{0, 0, 0}, {4, 0, 10}, {-3, 2, 20}, {5, 1, 32}, {0, 0, 40}};

}  // namespace

TEST(SplineTrack, StraightEvenTrackHasItsPolylineLengthAndFrame) {
    Engine engine;
    auto& track = MakeTrack("straight", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}});
    EXPECT_NEAR(track.CalculateLength(), 30.0f, 1e-4f);
    // Percent 0.5 to 1.0 covers z 15 to 30, half of the 30 units.
    EXPECT_NEAR(track.CalculateLength(0.5, 1.0), 15.0f, 1e-4f);
    EXPECT_NEAR(track.CalculateLength(1.0, 0.5), 15.0f, 1e-4f) << "order of the bounds does not matter";
    // Percent counts points, not distance: point 1 of four is 1 / (4 - 1).
    EXPECT_DOUBLE_EQ(track.GetPointPercent(1), 1.0 / 3.0);

    SplineSample s = track.Evaluate(1.0 / 3.0);
    ExpectNear(s.position, {0, 0, 10});
    ExpectNear(s.forward, Vector3::forward());
    ExpectNear(s.up, Vector3::up());
    ExpectNear(s.right(), Vector3::right());
}

TEST(SplineTrack, CurvePassesThroughEveryControlPoint) {
    Engine engine;
    auto& track = MakeTrack("curve", kCurve);
    for (int i = 0; i < track.pointCount(); ++i)
        ExpectNear(track.Evaluate(track.GetPointPercent(i)).position, track.GetPointPosition(i));
    EXPECT_GT(track.CalculateLength(), 40.0f) << "a bending track is longer than its end-to-end distance";
}

TEST(SplineTrack, TransformAppliesToPointsEvaluationAndLength) {
    Engine engine;
    auto& track = MakeTrack("moved", {{0, 0, 0}, {0, 0, 10}});
    float before = track.CalculateLength();
    Transform& t = track.transform();
    t.SetPosition({5, 1, 0});
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.SetLocalScale({2, 2, 2});
    // Scale, then rotation, then position: (0, 0, 10) doubles to (0, 0, 20), the 90 degree yaw
    // turns it to (20, 0, 0), and the offset gives (25, 1, 0).
    ExpectNear(track.GetPointPosition(1), {25, 1, 0});
    ExpectNear(track.GetPointPosition(1, SplineComputer::Space::Local), {0, 0, 10});
    ExpectNear(track.Evaluate(0.5).position, {15, 1, 0});
    ExpectNear(track.Evaluate(0.5).forward, Vector3::right());
    EXPECT_NEAR(track.CalculateLength(), 2.0f * before, 1e-3f);
}

TEST(SplineTrack, TravelForwardThenBackwardReturnsToTheStart) {
    Engine engine;
    auto& track = MakeTrack("curve", kCurve);
    struct Case {
        double start;
        float distance;
    };
    // Each distance must fit between its start and the end of the track, otherwise moved would
    // come back shorter than asked.
    for (Case c : {Case{0.0, 3.5f}, Case{0.1, 12.0f}, Case{0.37, 0.25f}, Case{0.5, 20.0f}, Case{0.8, 1.0f}}) {
        float moved = 0.0f;
        double there = track.Travel(c.start, c.distance, moved, Spline::Direction::Forward);
        EXPECT_FLOAT_EQ(moved, c.distance);
        // Measures the stretch again through CalculateLength, so a wrong landing percent cannot
        // hide behind a correct moved value.
        EXPECT_NEAR(track.CalculateLength(c.start, there), c.distance, 1e-3f);
        double back = track.Travel(there, moved, Spline::Direction::Backward);
        EXPECT_NEAR(back, c.start, 1e-6) << "from " << c.start << " by " << c.distance;
    }
}

TEST(SplineTrack, TravelStopsAtTheEnds) {
    Engine engine;
    auto& track = MakeTrack("curve", kCurve);
    float moved = 0.0f;
    // Exact comparison: an overshoot has to land on 1.0 itself, not merely close to it.
    EXPECT_EQ(track.Travel(0.9, 1000.0f, moved, Spline::Direction::Forward), 1.0);
    EXPECT_NEAR(moved, track.CalculateLength(0.9, 1.0), 1e-4f);
    EXPECT_EQ(track.Travel(0.1, 1000.0f, moved, Spline::Direction::Backward), 0.0);
    EXPECT_EQ(track.Travel(1.0, 5.0f, moved, Spline::Direction::Forward), 1.0);
    // Starting at the end covers nothing, and moved must be overwritten with 0 rather than keep
    // the distance from the call before.
    EXPECT_EQ(moved, 0.0f);
}

namespace {

// Exactly the same sample: every coordinate, the size and the percent equal to the last bit.
void ExpectSameSample(const SplineSample& a, const SplineSample& b, int i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    for (const auto& [x, y] : {std::pair{a.position, b.position}, {a.forward, b.forward}, {a.up, b.up}}) {
        EXPECT_EQ(x.x, y.x);
        EXPECT_EQ(x.y, y.y);
        EXPECT_EQ(x.z, y.z);
    }
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.percent, b.percent);
}

}  // namespace

TEST(SplineTrack, SamplingIsDeterministicAndRebuildsAtOnceOnChange) {
    Engine engine;
    auto& a = MakeTrack("a", kCurve);
    auto& b = MakeTrack("b", kCurve);
    // Four segments at the default rate, plus one sample to close the last segment.
    ASSERT_EQ(a.sampleCount(), 4 * SplineComputer::kDefaultSampleRate + 1);
    for (int i = 0; i < a.sampleCount(); ++i) ExpectSameSample(a.GetSample(i), b.GetSample(i), i);

    unsigned version = b.buildVersion();
    b.SetPointPosition(2, {-3, 12, 20});
    // Checked with no engine step in between, so the edit itself has to trigger the rebuild.
    EXPECT_NE(b.buildVersion(), version);
    ExpectNear(b.Evaluate(0.5).position, {-3, 12, 20});
    // Putting the point back must restore every sample bit for bit, with nothing left over from
    // the bent shape.
    b.SetPointPosition(2, {-3, 2, 20});
    for (int i = 0; i < a.sampleCount(); ++i) ExpectSameSample(a.GetSample(i), b.GetSample(i), i);
}

TEST(SplineTrack, BadPointIndicesAndEmptyTracksAreSafe) {
    Engine engine;
    LogCapture log;
    auto& empty = GameObject::Create("empty").AddComponent<SplineComputer>();
    empty.transform().SetPosition({1, 2, 3});
    // With no points, evaluation falls back to the object's own position, length is 0 and travel
    // returns its start percent.
    ExpectNear(empty.Evaluate(0.5).position, {1, 2, 3});
    EXPECT_EQ(empty.CalculateLength(), 0.0f);
    EXPECT_EQ(empty.Travel(0.3, 5.0f), 0.3);

    auto& track = MakeTrack("track", {{0, 0, 0}, {0, 0, 10}});
    ExpectNear(track.GetPointPosition(7), Vector3::zero());
    track.SetPointPosition(-1, {9, 9, 9});
    // One warning for the read at 7 and one for the write at -1; the queries on the empty track
    // must add none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("'track'"));
    ExpectNear(track.GetPointPosition(1), {0, 0, 10});

    auto& node = GameObject::Create("junction").AddComponent<Node>();
    // A two-point track has indices 0 and 1, so 2 is the first one out of range.
    EXPECT_FALSE(node.AddConnection(track, 2));
    EXPECT_EQ(node.connectionCount(), 0);
    EXPECT_EQ(track.GetNode(2), nullptr);
}

TEST(SplineTrack, CopiedCourseKeepsItsJunctionsInsideTheCopy) {
    Engine engine;
    auto& course = GameObject::Create("course");
    auto& trackObject = GameObject::Create("track", &course.transform());
    auto& track = trackObject.AddComponent<SplineComputer>();
    track.SetPoints(Points({{0, 0, 0}, {0, 0, 10}}));
    auto& node = GameObject::Create("junction", &course.transform()).AddComponent<Node>();
    // Track and junction both sit under course, so one Instantiate copies both ends of the link.
    ASSERT_TRUE(node.AddConnection(track, 1));

    auto& copy = GameObject::Instantiate(course);
    auto* copiedTrack = copy.GetComponentInChildren<SplineComputer>();
    auto* copiedNode = copy.GetComponentInChildren<Node>();
    ASSERT_TRUE(copiedTrack && copiedNode);
    ASSERT_NE(copiedTrack, &track);
    // The link is checked from both ends: the copied track must name the copied node, and that
    // node the copied track. The original pair stays joined as before.
    EXPECT_EQ(copiedTrack->GetNode(1), copiedNode);
    ASSERT_EQ(copiedNode->connectionCount(), 1);
    EXPECT_EQ(copiedNode->GetConnections()[0].spline.get(), copiedTrack);
    EXPECT_EQ(track.GetNode(1), &node);
}
