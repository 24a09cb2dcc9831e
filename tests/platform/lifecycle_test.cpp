/*
 * Pins down the order in which the engine calls a behaviour: Awake and OnEnable, then Start once
 * before its first Update, then the per-frame callbacks, and OnDisable and OnDestroy at the end.
 * Most tests attach recorders that write to the shared journal, step the engine and compare the
 * lines in full, so an extra or misplaced callback fails too. Others use counters where only the
 * number of calls matters. The cases include objects made, destroyed, switched off or disabled at
 * awkward moments of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "tests/platform/lifecycle_journal.h"

using namespace engine;
using namespace lifecycle;

namespace {

// Keeps the journal order. The dot is part of the prefix, so the label "n" does not pick up lines
// of a longer label that begins with n.
Lines LinesOf(const Lines& lines, const std::string& label) {
    Lines out;
    for (const std::string& l : lines)
        if (l.rfind(label + ".", 0) == 0) out.push_back(l);
    return out;
}

// Returns -1 when the line is missing, which the tests use to check for absence.
std::ptrdiff_t IndexOf(const Lines& lines, const std::string& line) {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
}

}  // namespace

TEST(Lifecycle, SceneObjectsAllAwakeBeforeAnyStartThenUpdateInCreationOrder) {
    Engine engine;
    journal.clear();
    SceneManager::Register(1, "Game", [](Scene&) {
        Recorder& a = MakeRecorded("a");
        // A child made between two roots: it takes its turn by creation, after a and before b.
        MakeRecorded("c", &a.transform());
        MakeRecorded("b");
    });
    engine.LoadSceneNow(1);
    // Loading awakes and enables one object after the other but starts none. Start waits for the
    // first step, when all of them are awake.
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable", "b.Awake", "b.OnEnable"}));

    EXPECT_EQ(StepAndTake(engine), (Lines{"a.Start", "c.Start", "b.Start", "a.Update", "c.Update", "b.Update",
                                          "a.LateUpdate", "c.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(StepAndTake(engine),
              (Lines{"a.Update", "c.Update", "b.Update", "a.LateUpdate", "c.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, SceneBuilderSetsFieldsBeforeAwakeRuns) {
    Engine engine;
    journal.clear();
    // The label changes after the component has been added, yet Awake logs the new one. During a
    // build, Awake waits until the builder has returned; otherwise the journal would read
    // "placeholder.Awake".
    SceneManager::Register(1, "Game", [](Scene&) { MakeRecorded("placeholder").label = "configured"; });
    engine.LoadSceneNow(1);
    EXPECT_EQ(Take(), (Lines{"configured.Awake", "configured.OnEnable"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    Engine engine;
    Recorder& a = MakeRecorded("a");
    MakeRecorded("b");
    engine.Step(kFrame);
    bool spawned = false;
    a.onUpdate = [&](Recorder&) {
        // The hook runs in each Update of a, so the flag limits it to one new object.
        if (std::exchange(spawned, true)) return;
        MakeRecorded("n");
    };
    // No scene is being built, so n awakes in the middle of a's Update. It misses the Update round
    // already under way, but is started before LateUpdate and takes part in that.
    EXPECT_EQ(StepAndTake(engine), (Lines{"a.Update", "n.Awake", "n.OnEnable", "b.Update", "n.Start",
                                          "a.LateUpdate", "b.LateUpdate", "n.LateUpdate"}));
    EXPECT_EQ(StepAndTake(engine),
              (Lines{"a.Update", "b.Update", "n.Update", "a.LateUpdate", "b.LateUpdate", "n.LateUpdate"}));
}

// Wherever in the frame an object is made, its first-frame step comes before any of its per-frame steps.
enum class SpawnPhase { Update, LateUpdate, Sequence, DelayedCall, FixedUpdate };

// Makes one recorder in the chosen phase of the frame. Arming is separate from adding the
// component, so the spawner can first get through its own first frame, and Spawn disarms itself so
// that later frames add nothing.
struct Spawner : Behaviour {
    SpawnPhase phase = SpawnPhase::Update;
    bool armed = false;
    void Spawn() {
        if (std::exchange(armed, false)) MakeRecorded("n");
    }
    void Update() override {
        if (phase == SpawnPhase::Update) Spawn();
    }
    void LateUpdate() override {
        if (phase == SpawnPhase::LateUpdate) Spawn();
    }
    void FixedUpdate() override {
        if (phase == SpawnPhase::FixedUpdate) Spawn();
    }
    Task SpawnNextFrame() {
        // Without this wait the object would be made inside StartCoroutine, outside the frame, and
        // the sequence phase would go untested.
        co_await NextFrame{};
        Spawn();
    }
};

class SpawnAnywhere : public ::testing::TestWithParam<SpawnPhase> {};

TEST_P(SpawnAnywhere, FirstFrameStepPrecedesEveryPerFrameStep) {
    Engine engine;
    Spawner& s = GameObject::Create("spawner").AddComponent<Spawner>();
    s.phase = GetParam();
    engine.Step(kFrame);
    s.armed = true;
    // These two phases have no callback of their own in Spawner, so they are scheduled by hand.
    // The other three fire from the overrides once armed is set.
    if (s.phase == SpawnPhase::Sequence) s.StartCoroutine(s.SpawnNextFrame());
    if (s.phase == SpawnPhase::DelayedCall) s.Invoke<&Spawner::Spawn>(0.0f);
    journal.clear();
    // More than one step is needed: an n made in LateUpdate gets its first Update only in the
    // following frame, and the last check looks for that Update.
    for (int i = 0; i < 4; ++i) engine.Step(kFrame);
    Lines n = LinesOf(Take(), "n");
    ASSERT_GE(n.size(), 4u);
    // Only the first three lines are fixed, because the per-frame callback that follows depends on
    // the phase in which n was made.
    EXPECT_EQ((Lines{n[0], n[1], n[2]}), (Lines{"n.Awake", "n.OnEnable", "n.Start"}));
    EXPECT_EQ(std::count(n.begin(), n.end(), "n.Start"), 1);
    EXPECT_NE(IndexOf(n, "n.Update"), -1);
}

std::string SpawnAnywhereName(const ::testing::TestParamInfo<SpawnPhase>& p) {
    // Indexed by the enum value, so the names must stay in the order of SpawnPhase.
    constexpr const char* phases[] = {"Update", "LateUpdate", "Sequence", "DelayedCall", "FixedUpdate"};
    return std::string(phases[static_cast<int>(p.param)]);
}

INSTANTIATE_TEST_SUITE_P(Phases, SpawnAnywhere,
                         ::testing::Values(SpawnPhase::Update, SpawnPhase::LateUpdate, SpawnPhase::Sequence,
                                           SpawnPhase::DelayedCall, SpawnPhase::FixedUpdate),
                         SpawnAnywhereName);

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesChildrenAlong) {
    Engine engine;
    Recorder& a = MakeRecorded("a");
    Recorder& b = MakeRecorded("b");
    Recorder& c = MakeRecorded("c", &b.transform());
    engine.Step(kFrame);
    Ref<Recorder> refB = b;
    Ref<GameObject> refC = c.gameObject();
    bool aliveRightAfterDestroy = false;
    a.onUpdate = [&](Recorder&) {
        // The hook runs again in the last step, when b is gone and must not be dereferenced.
        if (!refB) return;
        GameObject::Destroy(refB->gameObject());
        // Destroy only marks the object. For the rest of the frame both references hold, and the
        // child is still there along with its parent.
        aliveRightAfterDestroy = refB && refC && refB->gameObject().isDestroying();
    };
    Lines frame = StepAndTake(engine);
    EXPECT_TRUE(aliveRightAfterDestroy);
    // b and c finish the frame with their normal callbacks. At its end the child is taken down
    // before the parent.
    EXPECT_EQ(frame, (Lines{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                            "c.LateUpdate", "c.OnDisable", "c.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(StepAndTake(engine), (Lines{"a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedAndDestroyedInTheSameFrameIsToldAndNeverUpdated) {
    Engine engine;
    Recorder& a = MakeRecorded("a");
    engine.Step(kFrame);
    bool done = false;
    a.onUpdate = [&](Recorder&) {
        if (std::exchange(done, true)) return;
        Recorder& n = MakeRecorded("n");
        GameObject::Destroy(n.gameObject());
        GameObject::Destroy(n.gameObject());  // a second request is harmless
    };
    Lines n = LinesOf(StepAndTake(engine), "n");
    EXPECT_EQ(IndexOf(n, "n.Update"), -1);
    ASSERT_GE(n.size(), 4u);
    // Only the first two and last two lines are checked. What lies between is left open, except
    // that Update must not be there.
    EXPECT_EQ((Lines{n[0], n[1]}), (Lines{"n.Awake", "n.OnEnable"}));
    EXPECT_EQ((Lines{n[n.size() - 2], n.back()}), (Lines{"n.OnDisable", "n.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("n"), nullptr);
    // One more frame after the removal, to show that the doubled request left nothing behind that
    // still refers to n.
    engine.Step(kFrame);
}

TEST(Lifecycle, DestroyingOneBehaviourLeavesItsObjectAndNeighboursRunning) {
    Engine engine;
    GameObject& g = GameObject::Create("g");
    Recorder& first = g.AddComponent<Recorder>("first");
    g.AddComponent<Recorder>("second");
    engine.Step(kFrame);
    // Given a behaviour instead of an object, Destroy removes that component alone, again at the
    // end of the frame.
    GameObject::Destroy(first);
    EXPECT_EQ(StepAndTake(engine), (Lines{"first.Update", "second.Update", "first.LateUpdate",
                                          "second.LateUpdate", "first.OnDisable", "first.OnDestroy"}));
    EXPECT_EQ(g.components().size(), 1u);
    EXPECT_EQ(StepAndTake(engine), (Lines{"second.Update", "second.LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesBehavioursBelowItUntilReactivated) {
    Engine engine;
    Recorder& p = MakeRecorded("p");
    Recorder& c = MakeRecorded("c", &p.transform());
    engine.Step(kFrame);
    journal.clear();

    p.gameObject().SetActive(false);
    // SetActive calls back at once, without a step, and reaches the parent before the child.
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    // The child's own switch stays on; only its effective state follows the parent. This is what
    // lets it return when p is reactivated.
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_FALSE(c.gameObject().activeInHierarchy());
    EXPECT_FALSE(c.isActiveAndEnabled());
    EXPECT_TRUE(StepAndTake(engine).empty());

    p.gameObject().SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c.OnEnable"}));
    // No second Start: being switched off and on again does not make a behaviour new.
    EXPECT_EQ(StepAndTake(engine), (Lines{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, ChildSwitchedOffByItselfStaysOffWhenItsParentReturns) {
    Engine engine;
    Recorder& p = MakeRecorded("p");
    Recorder& c = MakeRecorded("c", &p.transform());
    engine.Step(kFrame);
    // Turns off the child's own switch, so reactivating the parent is not enough to bring it back.
    c.gameObject().SetActive(false);
    p.gameObject().SetActive(false);
    p.gameObject().SetActive(true);
    EXPECT_FALSE(c.gameObject().activeInHierarchy());
    EXPECT_EQ(StepAndTake(engine), (Lines{"p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectAwakesOnlyWhenFirstActivated) {
    Engine engine;
    // Opens a build by hand so that Awake is held back. Otherwise r would awake as soon as it was
    // added, before it could be switched off.
    engine.BeginBuild();
    Recorder& r = MakeRecorded("r");
    r.gameObject().SetActive(false);
    engine.EndBuild();
    EXPECT_TRUE(StepAndTake(engine).empty());
    r.gameObject().SetActive(true);
    // The first activation delivers the Awake that was held back, followed by OnEnable, both at
    // once.
    EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(StepAndTake(engine), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
}

struct Counter : Behaviour {
    int updates = 0, fixedUpdates = 0, lateUpdates = 0, starts = 0, enables = 0, disables = 0;
    void Start() override { ++starts; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    int perFrameCalls() const { return updates + fixedUpdates + lateUpdates; }
};

TEST(Lifecycle, DisabledBehaviourGetsNoPerFrameCalls) {
    Engine engine;
    HeadlessHost host(engine);
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    host.RunFrames(5);
    // Makes sure FixedUpdate has run at all; if it had not, the unchanged total below would prove
    // nothing about it.
    ASSERT_GT(counter.fixedUpdates, 0);
    counter.SetEnabled(false);
    int before = counter.perFrameCalls();
    host.RunFrames(30);
    EXPECT_EQ(counter.perFrameCalls(), before);
    EXPECT_EQ(counter.disables, 1);
    EXPECT_FALSE(counter.isActiveAndEnabled());

    counter.SetEnabled(true);
    host.RunFrames(5);
    // The first five frames account for at most five updates, so a sixth shows that they resumed.
    EXPECT_GT(counter.updates, 5);
    // Enabling again repeats OnEnable, the first having come at creation, but not Start.
    EXPECT_EQ(counter.starts, 1);
    EXPECT_EQ(counter.enables, 2);
}

TEST(Lifecycle, BehaviourDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Engine engine;
    HeadlessHost host(engine);
    Counter& counter = GameObject::Create("c").AddComponent<Counter>();
    counter.SetEnabled(false);
    host.RunFrames(3);
    // Start is postponed, not lost: it comes in the first enabled frame, ahead of that frame's
    // Update.
    EXPECT_EQ(counter.starts, 0);
    EXPECT_EQ(counter.perFrameCalls(), 0);
    counter.SetEnabled(true);
    host.RunFrames(1);
    EXPECT_EQ(counter.starts, 1);
    EXPECT_EQ(counter.updates, 1);
}

struct Idle : Behaviour {};
struct StartOnly : Behaviour {
    void Start() override {}
};
// Overrides nothing itself, so its callbacks can be found only if overrides inherited from Counter
// are noticed.
struct UpdatesThroughBase : Counter {};

TEST(Lifecycle, OnlyOverriddenCallbacksPutABehaviourOnTheirLists) {
    Engine engine;
    GameObject& g = GameObject::Create("g");
    EXPECT_EQ(g.AddComponent<Idle>().callbacks(), 0u);
    // Start has no bit in the mask, because it runs once and needs no per-frame list.
    EXPECT_EQ(g.AddComponent<StartOnly>().callbacks(), 0u);
    // Recorder has no FixedUpdate, so that bit must stay clear.
    EXPECT_EQ(g.AddComponent<Recorder>("r").callbacks(), kCallsUpdate | kCallsLateUpdate);
    EXPECT_EQ(g.AddComponent<UpdatesThroughBase>().callbacks(),
              kCallsUpdate | kCallsFixedUpdate | kCallsLateUpdate);
    // The animation system advances animators itself: they are on no per-frame list.
    EXPECT_EQ(g.AddComponent<Animator>().callbacks(), 0u);
}
