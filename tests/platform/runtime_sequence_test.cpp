/*
 * Checks when coroutine sequences start, wait, resume and end. Scripted holds small coroutines
 * that write their progress into a list of steps, and the tests start them, advance the headless
 * host by frames or seconds, and compare that list. A guard object inside most of the coroutines
 * counts how many frames were torn down, which shows that a stopped sequence has released its
 * locals and not merely gone quiet. The engine's count of live sequences confirms the same from
 * its side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"
#include "tests/support/CaseNames.h"

using namespace engine;

namespace {

// Used where a test steps the engine directly, without a host.
constexpr float kFrame = 1.0f / 60.0f;

// Counts how many coroutine frames holding one were torn down.
struct FrameGuard {
    // Points to a counter outside the coroutine, since the guard goes away together with the frame
    // it counts.
    int* released;
    ~FrameGuard() { ++*released; }
};

// The behaviour that owns the sequences under test. Its coroutines are members, so their frames
// refer back to this object for the step list and the counter.
struct Scripted : Behaviour {
    std::vector<std::string> steps;
    int released = 0;
    int* releasedCount = &released;  // point elsewhere to count past this behaviour's end
    // Handle for StopsItself, which can read it only after StartCoroutine has returned and the
    // test has stored it.
    Coroutine self;

    void Mark(std::string what) { steps.push_back(std::move(what)); }

    // Takes a function that makes the wait, so one body serves every kind of wait. The parameter
    // is by value and therefore lives in the coroutine frame, keeping the function and its
    // captures alive until the wait is over.
    Task WaitThenMark(std::function<Task()> wait) {
        Mark("begin@" + std::to_string(Time::frameCount()));
        co_await wait();
        Mark("end@" + std::to_string(Time::frameCount()));
    }
    // Never finishes by itself, so its guard is counted only when something else tears the frame
    // down.
    Task Forever() {
        FrameGuard guard{releasedCount};
        for (;;) {
            Mark("tick");
            co_await NextFrame{};
        }
    }
    Task Inner(int id) {
        FrameGuard guard{releasedCount};
        Mark("inner" + std::to_string(id) + ".begin");
        co_await Seconds{0.1f};
        Mark("inner" + std::to_string(id) + ".end");
    }
    // Finishes without ever waiting, so a caller that awaits it should go on within the same
    // frame.
    Task Instant() {
        Mark("instant");
        co_return;
    }
    // A full run releases three guards: its own and one for each Inner.
    Task Outer() {
        FrameGuard guard{releasedCount};
        Mark("outer.begin");
        co_await Inner(1);
        co_await Instant();
        Mark("outer.middle@" + std::to_string(Time::frameCount()));
        co_await Inner(2);
        Mark("outer.end");
    }
    Task StopsItself(bool viaHandle) {
        FrameGuard guard{releasedCount};
        // StartCoroutine runs the body up to its first wait before it returns, so without this
        // wait the handle would still be empty when it is used below.
        co_await NextFrame{};
        Mark("before");
        if (viaHandle)
            StopCoroutine(self);
        else
            StopAllCoroutines();
        // Stopping does not cut off code that is already running; the sequence ends here, and the
        // step after this wait must not appear.
        co_await NextFrame{};
        Mark("after");
    }
    Task DestroysItsObject() {
        FrameGuard guard{releasedCount};
        // Destruction is only requested here, so the step on the next line can still be written to
        // a living object.
        GameObject::Destroy(gameObject());
        Mark("destroy requested");
        co_await Seconds{0.0f};
        Mark("after");
    }
    Task DeactivatesItsObject() {
        FrameGuard guard{releasedCount};
        // Runs inside StartCoroutine, before the first wait, so the object goes inactive while its
        // sequence is still being started.
        gameObject().SetActive(false);
        co_await NextFrame{};
        Mark("after");
    }
};

// This and the next two are free coroutines, not lambdas with captures: the argument is copied
// into the frame and needs no closure to stay alive.
Task WaitGame(float s) {
    co_await Seconds{s};
}
Task WaitReal(float s) {
    co_await RealSeconds{s};
}
Task WaitFrame() {
    co_await NextFrame{};
}

class Sequences : public ::testing::Test {
protected:
    // The order of the three members matters: the host refers to the engine, and the game object
    // can be created only once an engine exists.
    Engine engine;
    HeadlessHost host{engine};
    Scripted& s = GameObject::Create("s").AddComponent<Scripted>();
};

}  // namespace

// The frame count is 2 when the sequence starts and no frame runs afterwards, so "begin@2" can
// only have been written during StartCoroutine itself.
TEST_F(Sequences, RunAtOnceToTheFirstWait) {
    host.RunFrames(2);
    s.StartCoroutine(s.WaitThenMark([] { return WaitGame(1.0f); }));
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin@2"}));
}

struct ZeroWaitCase {
    const char* name;
    std::function<Task()> wait;
};

class ZeroWait : public ::testing::TestWithParam<ZeroWaitCase> {};

// A wait of nothing still hands the frame back: the sequence goes on in the next frame, not this one.
TEST_P(ZeroWait, StillYieldsOneFrame) {
    Engine engine;
    HeadlessHost host(engine);
    Scripted& s = GameObject::Create("s").AddComponent<Scripted>();
    host.RunFrames(3);
    s.StartCoroutine(s.WaitThenMark(GetParam().wait));
    host.RunFrames(1);
    // Started after three frames and resumed by the fourth, neither within the same call nor one
    // frame late.
    EXPECT_EQ(s.steps, (std::vector<std::string>{"begin@3", "end@4"}));
}

// A negative time must behave like zero: neither resume at once nor wait for ever.
INSTANTIATE_TEST_SUITE_P(Waits, ZeroWait,
                         ::testing::Values(ZeroWaitCase{"Seconds", [] { return WaitGame(0.0f); }},
                                           ZeroWaitCase{"RealSeconds", [] { return WaitReal(0.0f); }},
                                           ZeroWaitCase{"NegativeSeconds", [] { return WaitGame(-1.0f); }},
                                           ZeroWaitCase{"NextFrame", [] { return WaitFrame(); }}),
                         [](const auto& param) { return std::string(param.param.name); });

// One second passes at scale 0, which completes the real wait but adds nothing to the game wait.
// After that 0.45 s is still short of 0.5, and 0.55 s is past it; the margins keep the test clear
// of rounding at a frame's edge.
TEST_F(Sequences, GameTimeWaitsPauseWithTimeScaleZeroAndRealTimeWaitsDoNot) {
    Scripted& real = GameObject::Create("r").AddComponent<Scripted>();
    s.StartCoroutine(s.WaitThenMark([] { return WaitGame(0.5f); }));
    real.StartCoroutine(real.WaitThenMark([] { return WaitReal(0.5f); }));
    Time::SetTimeScale(0.0f);
    host.RunSeconds(1.0f);
    EXPECT_EQ(s.steps.size(), 1u) << "game time stood still";
    EXPECT_EQ(real.steps.size(), 2u);
    Time::SetTimeScale(1.0f);
    host.RunSeconds(0.45f);
    EXPECT_EQ(s.steps.size(), 1u);
    host.RunSeconds(0.1f);
    EXPECT_EQ(s.steps.size(), 2u);
}

// At scale 2 a wait of 1 s takes half a second: 0.45 s counts as 0.9, and 0.55 s as 1.1.
TEST_F(Sequences, GameTimeWaitsFollowTheTimeScale) {
    Time::SetTimeScale(2.0f);
    s.StartCoroutine(s.WaitThenMark([] { return WaitGame(1.0f); }));
    host.RunSeconds(0.45f);
    EXPECT_EQ(s.steps.size(), 1u);
    host.RunSeconds(0.1f);
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST_F(Sequences, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    bool open = false;
    // This lambda is itself a coroutine and reads its capture after resuming, so the closure must
    // outlive the wait. It does, because WaitThenMark keeps it in its own frame.
    s.StartCoroutine(s.WaitThenMark([&open]() -> Task { co_await WaitUntil{[&open] { return open; }}; }));
    host.RunFrames(5);
    EXPECT_EQ(s.steps.size(), 1u);
    open = true;
    host.RunFrames(1);
    EXPECT_EQ(s.steps.back(), "end@6");
}

TEST_F(Sequences, NestedSequencesRunInOrderAndReturnToTheirCaller) {
    s.StartCoroutine(s.Outer());
    EXPECT_EQ(s.steps, (std::vector<std::string>{"outer.begin", "inner1.begin"}));
    // The 0.1 s wait takes six frames of 1/60 s. Frame 6 then runs straight through the instant
    // task and the middle mark into the second Inner, with no frame lost between them.
    host.RunSeconds(0.12f);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"outer.begin", "inner1.begin", "inner1.end", "instant",
                                                 "outer.middle@6", "inner2.begin"}));
    host.RunSeconds(0.12f);
    EXPECT_EQ(s.steps.back(), "outer.end");
    EXPECT_EQ(s.released, 3);
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST_F(Sequences, StoppingAnOuterSequenceTearsDownTheInnerOneToo) {
    Coroutine c = s.StartCoroutine(s.Outer());
    host.RunFrames(1);
    s.StopCoroutine(c);
    // Checked before another frame runs, so the teardown must happen within StopCoroutine.
    EXPECT_EQ(s.released, 2) << "outer and the inner it was waiting on";
    host.RunSeconds(0.5f);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"outer.begin", "inner1.begin"}));
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST_F(Sequences, StopCoroutineEndsOnlyThatSequence) {
    Coroutine first = s.StartCoroutine(s.Forever());
    s.StartCoroutine(s.Inner(1));
    s.StopCoroutine(first);
    host.RunSeconds(0.2f);
    EXPECT_EQ(s.steps, (std::vector<std::string>{"tick", "inner1.begin", "inner1.end"}));
}

class SelfStop : public ::testing::TestWithParam<bool> {};

// Two sequences run, one endless and one that stops itself. Stopping by handle releases one guard
// and leaves one sequence alive; stopping all releases both.
TEST_P(SelfStop, SequenceThatStopsItselfEndsAtItsNextWait) {
    Engine engine;
    HeadlessHost host(engine);
    Scripted& s = GameObject::Create("s").AddComponent<Scripted>();
    s.StartCoroutine(s.Forever());
    s.self = s.StartCoroutine(s.StopsItself(GetParam()));
    // The first frame resumes it and stops it, and the others would expose a wrong resume.
    host.RunFrames(3);
    EXPECT_EQ(std::count(s.steps.begin(), s.steps.end(), "after"), 0);
    EXPECT_EQ(s.released, GetParam() ? 1 : 2) << "StopAllCoroutines also ends the other one";
    EXPECT_EQ(engine.liveSequenceCount(), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(ViaHandleOrAll, SelfStop, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return CaseNames::YesNo(p.param, "ViaHandle", "ViaStopAll");
                         });

TEST_F(Sequences, SequenceThatDestroysItsOwnObjectEndsWithIt) {
    int released = 0;
    // The behaviour's own counter would vanish with the object, so the count goes to a local that
    // can still be read afterwards.
    s.releasedCount = &released;
    Ref<Scripted> ref = s;
    s.StartCoroutine(s.DestroysItsObject());
    EXPECT_EQ(released, 0) << "the object lives until the end of the frame";
    host.RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST_F(Sequences, SequenceThatDeactivatesItsOwnObjectEnds) {
    s.StartCoroutine(s.DeactivatesItsObject());
    host.RunFrames(2);
    // Activating the object again must not revive the sequence, so the step list stays empty.
    s.gameObject().SetActive(true);
    host.RunFrames(2);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_EQ(s.released, 1);
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST_F(Sequences, DeactivatingAParentStopsSequencesBelowIt) {
    GameObject& parent = GameObject::Create("parent");
    s.transform().SetParent(&parent.transform());
    s.StartCoroutine(s.Forever());
    host.RunFrames(2);
    parent.SetActive(false);
    EXPECT_EQ(s.released, 1);
    parent.SetActive(true);
    host.RunFrames(2);
    // One tick at the start and one in each of the two frames; the two frames after reactivation
    // add none.
    EXPECT_EQ(s.steps.size(), 3u) << "a stopped sequence does not come back with its object";
}

TEST_F(Sequences, DisablingTheBehaviourAloneLetsItsSequencesRun) {
    s.StartCoroutine(s.Forever());
    s.SetEnabled(false);
    host.RunFrames(2);
    EXPECT_EQ(s.steps.size(), 3u);
}

TEST_F(Sequences, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    LogCapture log;
    s.gameObject().SetActive(false);
    Coroutine c = s.StartCoroutine(s.Forever());
    // The refused start returns an empty handle, which callers can test like a pointer.
    EXPECT_FALSE(c);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("'s'"));
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST(SequenceTeardown, SequencesEndWithTheEngine) {
    int released = 0;
    {
        Engine engine;
        Scripted& s = GameObject::Create("s").AddComponent<Scripted>();
        s.releasedCount = &released;
        s.StartCoroutine(s.Forever());
        s.StartCoroutine(s.Outer());
        engine.Step(kFrame);
        EXPECT_EQ(released, 0);
    }
    // The endless sequence, the outer one and the Inner it was still waiting on. The counter sits
    // outside the engine's scope because the behaviour is gone by now.
    EXPECT_EQ(released, 3);
}
