/*
 * Checks calls that a behaviour schedules on itself by method: single, repeating, cancelled and
 * rescheduled from inside. The fixture sets up an engine, a headless host and one behaviour that
 * records what was called; the tests schedule calls, let the host run frames and read the records.
 * Delays count in game time, while the host's seconds are real time, so a time scale of zero holds
 * calls back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

struct Caller : Behaviour {
    std::vector<double> hideTimes;
    int shows = 0;
    int ticks = 0;
    // The tick count starts at 1 when compared, so -1 never matches and the calls go on.
    int stopAfterTicks = -1;
    bool chain = false;

    void Hide() {
        hideTimes.push_back(Time::timeAsDouble());
        // The size is checked after the push, so the first and second call schedule another and
        // the third ends the chain.
        if (chain && hideTimes.size() < 3) Invoke<&Caller::Hide>(0.5f);
    }
    void Show() { ++shows; }
    void Tick() {
        if (++ticks == stopAfterTicks) CancelInvoke<&Caller::Tick>();
    }
};

class DelayedCalls : public ::testing::Test {
protected:
    Engine engine;
    HeadlessHost host{engine};
    Caller& c = GameObject::Create("c").AddComponent<Caller>();
};

}  // namespace

TEST_F(DelayedCalls, CallHappensOnceAfterTheDelayInGameTime) {
    c.Invoke<&Caller::Hide>(0.5f);
    EXPECT_TRUE(c.IsInvoking<&Caller::Hide>());
    EXPECT_FALSE(c.IsInvoking<&Caller::Show>());
    host.RunSeconds(0.45f);
    EXPECT_TRUE(c.hideTimes.empty());
    host.RunSeconds(0.1f);
    ASSERT_EQ(c.hideTimes.size(), 1u);
    // A call runs in the first frame at or after its due time, so it may be up to one frame late.
    EXPECT_NEAR(c.hideTimes[0], 0.5, 1.0 / 60.0 + 1e-6);
    EXPECT_FALSE(c.IsInvoking());
    host.RunSeconds(1.0f);
    EXPECT_EQ(c.hideTimes.size(), 1u);
}

TEST_F(DelayedCalls, PausedGameTimeHoldsTheCall) {
    c.Invoke<&Caller::Show>(0.2f);
    Time::SetTimeScale(0.0f);
    host.RunSeconds(1.0f);
    EXPECT_EQ(c.shows, 0);
    Time::SetTimeScale(1.0f);
    host.RunSeconds(0.25f);
    EXPECT_EQ(c.shows, 1);
}

TEST_F(DelayedCalls, CancelOneMethodOrAll) {
    c.Invoke<&Caller::Hide>(0.1f);
    c.Invoke<&Caller::Show>(0.1f);
    c.CancelInvoke<&Caller::Hide>();
    EXPECT_FALSE(c.IsInvoking<&Caller::Hide>());
    EXPECT_TRUE(c.IsInvoking<&Caller::Show>());
    host.RunSeconds(0.2f);
    EXPECT_TRUE(c.hideTimes.empty());
    EXPECT_EQ(c.shows, 1);

    c.Invoke<&Caller::Hide>(0.1f);
    c.InvokeRepeating<&Caller::Show>(0.1f, 0.1f);
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    host.RunSeconds(0.5f);
    EXPECT_TRUE(c.hideTimes.empty());
    EXPECT_EQ(c.shows, 1);
}

TEST_F(DelayedCalls, RepeatingCallKeepsItsRateAndCanCancelItselfFromInside) {
    c.stopAfterTicks = 4;
    // Due at 0.1, 0.35, 0.6 and 0.85 s. The runs below end near 0.12, 0.62 and 2.62 s, giving 1, 3
    // and then 4 ticks, as the fourth cancels the rest.
    c.InvokeRepeating<&Caller::Tick>(0.1f, 0.25f);
    host.RunSeconds(0.12f);
    EXPECT_EQ(c.ticks, 1);
    host.RunSeconds(0.5f);  // 0.35 and 0.6
    EXPECT_EQ(c.ticks, 3);
    host.RunSeconds(2.0f);
    EXPECT_EQ(c.ticks, 4);
    EXPECT_FALSE(c.IsInvoking<&Caller::Tick>());
}

TEST_F(DelayedCalls, CallMayScheduleItselfAgain) {
    c.chain = true;
    c.Invoke<&Caller::Hide>(0.5f);
    host.RunSeconds(2.0f);
    ASSERT_EQ(c.hideTimes.size(), 3u);
    // Two delays of 0.5 s lie between the first and third call, each up to a frame late.
    EXPECT_NEAR(c.hideTimes[2] - c.hideTimes[0], 1.0, 2.0 / 60.0);
}

TEST_F(DelayedCalls, CallOfADestroyedBehaviourNeverHappens) {
    Caller& other = GameObject::Create("other").AddComponent<Caller>();
    other.Invoke<&Caller::Show>(0.1f);
    // The same call on a living behaviour shows that the delay did pass.
    c.Invoke<&Caller::Show>(0.1f);
    GameObject::Destroy(other.gameObject());
    host.RunSeconds(0.5f);
    EXPECT_EQ(c.shows, 1);
}

TEST_F(DelayedCalls, ZeroDelayRunsInTheNextDelayedCallPhase) {
    c.Invoke<&Caller::Show>(0.0f);
    EXPECT_EQ(c.shows, 0);
    host.RunFrames(1);
    EXPECT_EQ(c.shows, 1);
}
