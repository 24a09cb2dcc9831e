/*
 * Checks how a follower moves along a track and what it reports on the way: ends reached, triggers
 * crossed and junction nodes passed. Most tests use one straight track of 100 units, so a percent
 * times 100 is the z position, and move the follower either by running frames at a set speed or by
 * jumping with SetPercent. The listeners record what fires, and some change the track or the
 * follower in the middle of a move. The remaining tests cover the clip range, values that are not
 * numbers and sideways offsets.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineFollower.h"

using namespace engine;

namespace {

// Spreads the points evenly from one end to the other. Five points over 100 units lie at 0, 25,
// 50, 75 and 100, so point 2 is at percent 0.5 and point 4 at 1.0, which the junction tests rely
// on. It needs at least two points, because the spacing divides by their number less one.
SplineComputer& StraightTrack(const char* name, Vector3 from, Vector3 to, int points = 5) {
    std::vector<SplinePoint> list;
    list.reserve(static_cast<std::size_t>(points));
    for (int i = 0; i < points; ++i)
        list.push_back(
            {Vector3::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(points - 1))});
    auto& track = GameObject::Create(name).AddComponent<SplineComputer>();
    track.SetPoints(std::move(list));
    return track;
}

struct Fixture : ::testing::Test {
    Engine engine;
    HeadlessHost host{engine, 1.0f / 60.0f};
    SplineComputer& track = StraightTrack("track", {0, 0, 0}, {0, 0, 100});
    SplineFollower& follower = GameObject::Create("runner").AddComponent<SplineFollower>();

    void SetUp() override { follower.SetSpline(&track); }
    // Leaves following switched on at this speed, so frames run later by a test go on moving the
    // follower.
    void Run(float speed, Spline::Direction direction, int frames) {
        follower.followSpeed = speed;
        follower.direction = direction;
        follower.follow = true;
        host.RunFrames(frames);
    }
};

}  // namespace

using SplineFollowerTest = Fixture;

// Ten units per second for 60 frames of 1/60 s is 10 units, a tenth of the track.
TEST_F(SplineFollowerTest, TravelsAtItsSpeedOverTime) {
    Run(10.0f, Spline::Direction::Forward, 60);
    EXPECT_NEAR(follower.GetPercent(), 0.1, 1e-5);
    EXPECT_NEAR(follower.transform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(follower.result().percent, 0.1, 1e-5);

    follower.follow = false;
    host.RunFrames(30);
    EXPECT_NEAR(follower.GetPercent(), 0.1, 1e-5) << "follow off stands still";

    // Half a second at -10 takes the follower back from 10 to 5.
    Run(-10.0f, Spline::Direction::Forward, 30);
    EXPECT_NEAR(follower.transform().position().z, 5.0f, 1e-3f)
        << "a negative speed travels against the direction";
}

// At 60 units per second the 120 frames would cover 120 units, more than the track holds. The
// follower arrives with frames to spare, so an event repeated while it stands at the end would
// raise the count above 1.
TEST_F(SplineFollowerTest, StopsAtTheEndsAndReportsThemOnce) {
    int ends = 0, begins = 0;
    follower.onEndReached.AddListener([&] { ++ends; });
    follower.onBeginReached.AddListener([&] { ++begins; });
    Run(60.0f, Spline::Direction::Forward, 120);
    EXPECT_EQ(follower.GetPercent(), 1.0);
    EXPECT_EQ(ends, 1);
    Run(60.0f, Spline::Direction::Backward, 120);
    EXPECT_EQ(follower.GetPercent(), 0.0);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineFollowerTest, TriggersFireOnlyInTheirDirectionAndDeliverTheFollower) {
    std::vector<std::string> fired;
    SplineTriggerGroup group;
    struct Kind {
        SplineTrigger::Type type;
        const char* name;
    };
    for (Kind k :
         {Kind{SplineTrigger::Type::Forward, "forward"}, Kind{SplineTrigger::Type::Backward, "backward"},
          Kind{SplineTrigger::Type::Both, "both"}}) {
        SplineTrigger& t = group.AddTrigger(0.5, k.type);
        // Copies the name pointer out of the loop variable, which is gone by the time the trigger
        // fires.
        t.AddListener([&, name = k.name](SplineFollower& who) {
            EXPECT_EQ(&who, &follower);
            fired.push_back(name);
        });
    }
    // The braces copy the group into a new list, so its triggers are added before this call.
    track.SetTriggerGroups({group});

    // Covers 60 units, from 0 to 0.6, and so crosses the triggers at 0.5 once; the run back
    // crosses them once more the other way.
    Run(30.0f, Spline::Direction::Forward, 120);
    EXPECT_EQ(fired, (std::vector<std::string>{"forward", "both"}));
    fired.clear();
    Run(30.0f, Spline::Direction::Backward, 120);
    EXPECT_EQ(fired, (std::vector<std::string>{"backward", "both"}));
}

TEST_F(SplineFollowerTest, SetPercentFiresTriggersOnlyWhenAsked) {
    int crossings = 0;
    SplineTriggerGroup group;
    group.AddTrigger(0.5, SplineTrigger::Type::Forward).AddListener([&](SplineFollower&) { ++crossings; });
    track.SetTriggerGroups({group});

    // The second argument asks for triggers and the third for junction handling. The jump passes
    // 0.5, but with both off it only moves the object.
    follower.SetPercent(0.8, false, false);
    EXPECT_EQ(crossings, 0);
    EXPECT_NEAR(follower.transform().position().z, 80.0f, 1e-3f) << "placed at once";
    // Goes back over a trigger that fires forwards only, so the count must not change.
    follower.SetPercent(0.2);
    follower.SetPercent(0.9, true, false);
    EXPECT_EQ(crossings, 1);

    follower.SetPercent(0.2);
    // Switches the group off on the track itself, without setting the groups again.
    track.triggerGroups()[0].enabled = false;
    follower.SetPercent(0.9, true, false);
    EXPECT_EQ(crossings, 1) << "a disabled group stays silent";
}

// The trigger sits exactly at the end, where a crossing test that left out the end point would
// miss it. The last 5 units take about 43 frames at 7 units per second, and the listener stops the
// follower from within the move.
TEST_F(SplineFollowerTest, EndTriggerFiresWhenTheFollowerArrivesAtTheEnd) {
    SplineFollower* crossed = nullptr;
    SplineTriggerGroup group;
    group.AddTrigger(1.0, SplineTrigger::Type::Forward).AddListener([&](SplineFollower& f) {
        crossed = &f;
        f.follow = false;
    });
    track.SetTriggerGroups({group});
    follower.SetPercent(0.95);
    Run(7.0f, Spline::Direction::Forward, 60);
    EXPECT_EQ(crossed, &follower);
    EXPECT_FALSE(follower.follow);
}

TEST_F(SplineFollowerTest, ListenerMayReplaceTheTrackTriggersWhileTheyFire) {
    int first = 0, second = 0;
    SplineTriggerGroup group;
    group.AddTrigger(0.3, SplineTrigger::Type::Forward).AddListener([&](SplineFollower&) {
        ++first;
        SplineTriggerGroup replacement;
        replacement.AddTrigger(0.6, SplineTrigger::Type::Forward).AddListener([&](SplineFollower&) {
            ++second;
        });
        // Replaces the group whose listener is running at this moment, so the move must not depend
        // on the track's current list while it fires.
        track.SetTriggerGroups({replacement});
    });
    group.AddTrigger(0.35, SplineTrigger::Type::Forward).AddListener([&](SplineFollower&) { ++first; });
    track.SetTriggerGroups({group});
    follower.SetPercent(0.9, true, false);
    // The jump to 0.9 passes 0.3, where the groups are replaced, and then 0.35 from the old group.
    // It also passes 0.6, but the new trigger there must wait for a later move.
    EXPECT_EQ(first, 2) << "the move in progress finishes on the groups it started with";
    ASSERT_EQ(track.triggerGroups().size(), 1u);
    EXPECT_EQ(track.triggerGroups()[0].triggers[0].position, 0.6);
    follower.SetPercent(0.0);
    // This move starts with the replacement in place and crosses 0.6, which accounts for its
    // single call.
    follower.SetPercent(1.0, true, false);
    EXPECT_EQ(second, 1);
}

TEST_F(SplineFollowerTest, JunctionEventListsThePassedNodesWithTheirPoints) {
    auto& branch = StraightTrack("branch", {0, 0, 100}, {20, 0, 150});
    auto& middle = GameObject::Create("middle").AddComponent<Node>();
    auto& end = GameObject::Create("end").AddComponent<Node>();
    ASSERT_TRUE(middle.AddConnection(track, 2));
    // The branch is connected first, so the main track becomes connection 1 of this node; the
    // event has to report that index and not simply 0.
    ASSERT_TRUE(end.AddConnection(branch, 0));
    ASSERT_TRUE(end.AddConnection(track, 4));

    std::vector<std::vector<SplineFollower::NodeConnection>> events;
    std::vector<double> percents;
    follower.onNode.AddListener([&](const std::vector<SplineFollower::NodeConnection>& passed) {
        events.push_back(passed);
        percents.push_back(follower.GetPercent());
    });

    follower.SetPercent(0.4);
    follower.SetPercent(0.6, false, false);
    EXPECT_TRUE(events.empty()) << "placing without junction handling passes nothing";

    follower.SetPercent(0.4);
    // One move passes both nodes, at 0.5 and at 1.0. They arrive in a single event, in the order
    // they were passed.
    follower.SetPercent(1.0, false, true);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].size(), 2u);
    EXPECT_EQ(events[0][0].node, &middle);
    EXPECT_EQ(events[0][0].point, 2);
    EXPECT_EQ(events[0][1].node, &end);
    EXPECT_EQ(events[0][1].point, 4);
    EXPECT_EQ(events[0][1].connectionIndex, 1);
    // The event comes once the follower is in its new place, so a listener reads the end position
    // and not that of the first node.
    EXPECT_EQ(percents[0], 1.0);
}

TEST_F(SplineFollowerTest, JunctionHandlerCarriesTheOvershootOntoTheNextTrack) {
    auto& branch = StraightTrack("branch", {0, 0, 100}, {0, 0, 200});
    auto& node = GameObject::Create("junction").AddComponent<Node>();
    node.AddConnection(track, 4);
    node.AddConnection(branch, 0);
    int events = 0;
    follower.onNode.AddListener([&](const std::vector<SplineFollower::NodeConnection>& passed) {
        ++events;
        // Switches tracks only when the follower stands at the end of its current one.
        if (follower.GetPercent() != 1.0) return;
        // Index 1 is the branch, because it was connected second.
        const Node::Connection& next = passed[0].node->GetConnections()[1];
        SplineComputer* current = follower.spline();
        float overshoot =
            current->CalculateLength(current->GetPointPercent(passed[0].point), follower.result().percent);
        // The track is changed before the percent is set, since a percent has a meaning only on
        // the current track.
        follower.SetSpline(next.spline.get());
        double start = next.spline->GetPointPercent(next.pointIndex);
        // Placed with triggers and junction handling off, because this runs inside a junction
        // event and must not raise another.
        follower.SetPercent(next.spline->Travel(start, overshoot, follower.direction), false, false);
    });
    Run(10.0f, Spline::Direction::Forward, 11 * 60);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(follower.spline(), &branch);
    // Eleven seconds at 10 units per second is 110 units: 100 on the first track and 10 on the
    // branch. The tolerance is a little more than one frame's travel, about 0.167.
    EXPECT_NEAR(follower.transform().position().z, 110.0f, 0.2f);
}

TEST_F(SplineFollowerTest, ClipRangeStopsAtClipToAndUnclipRestoresTheFullRange) {
    follower.SetClipRange(0.2, 0.6);
    EXPECT_DOUBLE_EQ(follower.result().percent, 0.2) << "brought into the range";
    EXPECT_EQ(follower.GetPercent(), 0.0);
    EXPECT_DOUBLE_EQ(follower.ClipPercent(0.4), 0.5);
    EXPECT_DOUBLE_EQ(follower.UnclipPercent(0.5), 0.4);

    int ends = 0;
    follower.onEndReached.AddListener([&] { ++ends; });
    Run(30.0f, Spline::Direction::Forward, 120);
    EXPECT_EQ(follower.GetPercent(), 1.0);
    EXPECT_EQ(follower.result().percent, 0.6);
    EXPECT_EQ(follower.UnclipPercent(follower.GetPercent()), 0.6);
    EXPECT_NEAR(follower.transform().position().z, 60.0f, 1e-3f);
    EXPECT_EQ(ends, 1);

    follower.SetClipRange(0.0, 1.0);
    // Widening the range keeps the place on the track, so what was 1.0 within the clip now reads
    // 0.6.
    EXPECT_DOUBLE_EQ(follower.GetPercent(), 0.6);
    // Following is still on from the run above; the remaining 40 units fit into the 60 that two
    // seconds allow.
    host.RunFrames(120);
    EXPECT_EQ(follower.GetPercent(), 1.0);
    EXPECT_NEAR(follower.transform().position().z, 100.0f, 1e-3f);
}

// NaN fails every comparison, so a plain clamp could let it through into the position. As a
// percent it must count as 0, and as a speed it must leave the follower where it is.
TEST_F(SplineFollowerTest, NumbersThatAreNotNumbersLeaveTheFollowerOnTheTrack) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Starts away from 0, so that falling back to 0 can be told from not moving at all.
    follower.SetPercent(0.5);
    follower.SetPercent(nan, true, true);
    EXPECT_EQ(follower.GetPercent(), 0.0);
    follower.SetPercent(0.5);
    Run(std::numeric_limits<float>::quiet_NaN(), Spline::Direction::Forward, 3);
    EXPECT_EQ(follower.GetPercent(), 0.5);
    EXPECT_EQ(track.Travel(nan, 5.0f), track.Travel(0.0, 5.0f));
    EXPECT_NEAR(track.Evaluate(nan).position.z, 0.0f, 1e-6f);
    EXPECT_EQ(follower.ClipPercent(nan), 0.0);
    follower.SetClipRange(nan, 0.5);
    EXPECT_EQ(follower.clipFrom(), 0.0);
}

// The offset is measured to the right of and above the direction of travel. Going along +z, right
// is +x; going backwards it is -x; along +x it is -z, so the middle of the third track gives (5,
// 0.5, -1.5).
TEST(SplineFollowerOffset, LateralOffsetPlacesTheObjectBesideTheTrack) {
    struct Case {
        Vector3 to;
        Spline::Direction direction;
        Vector3 expected;  // at the middle of a track from the origin, offset (1.5, 0.5)
    };
    const Case cases[] = {
        {{0, 0, 10}, Spline::Direction::Forward, {1.5f, 0.5f, 5}},
        {{0, 0, 10}, Spline::Direction::Backward, {-1.5f, 0.5f, 5}},
        {{10, 0, 0}, Spline::Direction::Forward, {5, 0.5f, -1.5f}},
    };
    for (const Case& c : cases) {
        Engine engine;
        auto& track = StraightTrack("track", {0, 0, 0}, c.to);
        auto& follower = GameObject::Create("runner").AddComponent<SplineFollower>();
        // Offset and direction are set before the percent, so that the final placement takes both
        // into account.
        follower.motion.offset = {1.5f, 0.5f};
        follower.direction = c.direction;
        follower.SetSpline(&track);
        follower.SetPercent(0.5);
        Vector3 p = follower.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
        // Travelling backwards turns the object round, so the expected facing is the reverse of
        // the track's direction; a dot product of 1 means the two agree.
        Vector3 facing = c.direction == Spline::Direction::Forward ? c.to.normalized() : -c.to.normalized();
        EXPECT_NEAR(Vector3::Dot(follower.transform().forward(), facing), 1.0f, 1e-4f) << "faces its way";
    }
}
