/*
 * Covers scene loading and the removal of objects. The fixture registers two scene builders, loads
 * scene 1 and runs one frame, so its tests start from a scene whose objects have already started.
 * A load request only marks the target; the switch comes at the end of a step, where old objects
 * are told and removed before the new ones awake. Further tests cover held switches, kept objects,
 * background loads, unknown scenes and running sequences. The Teardown tests check that order and
 * lookup survive removals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Registry.h"
#include "tests/platform/lifecycle_journal.h"

using namespace engine;
using namespace lifecycle;

namespace {

// Counts how often its sequence has run. The counter belongs to the test and not to the behaviour,
// so it can still be read after the scene has destroyed the ticker. The pointer must be set before
// Tick starts, since the first pass already writes through it.
struct Ticker : Behaviour {
    int* framesAlive = nullptr;
    Task Tick() {
        for (;;) {
            ++*framesAlive;
            co_await NextFrame{};
        }
    }
};

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is one global shared by the tests, so lines from an earlier test have to go
        // first.
        journal.clear();
        // The builder runs again on each load of scene 1, so a reload makes new objects under the
        // same names.
        SceneManager::Register(1, "Lab", [](Scene&) {
            MakeRecorded("lab.a");
            MakeRecorded("lab.b");
        });
        SceneManager::Register(2, "Race", [](Scene&) { MakeRecorded("race"); });
        engine.LoadSceneNow(1);
        // Uses up the Start calls of the first frame. Take then drops the lines, leaving only
        // later callbacks for the tests to compare.
        engine.Step(kFrame);
        Take();
    }
    Engine engine;
};

}  // namespace

TEST_F(SceneLoading, ReloadSwitchesAtTheEndOfTheFrameAndAwakesTheNewObjectsFirst) {
    Ref<GameObject> oldA = GameObject::Find("lab.a");
    ASSERT_TRUE(oldA);
    // The hook sits on the old recorder only. The lab.a built by the reload has none, so the
    // second step below does not ask for another load.
    oldA->GetComponent<Recorder>()->onUpdate = [](Recorder&) { SceneManager::LoadScene(1); };

    Lines frame = StepAndTake(engine);
    // The request is made in the first Update of the frame, yet lab.b still gets its Update and
    // both get LateUpdate. Only then is the old scene taken down and the new one built. Start is
    // missing here because it belongs to the next step.
    EXPECT_EQ(frame, (Lines{"lab.a.Update", "lab.b.Update", "lab.a.LateUpdate", "lab.b.LateUpdate",
                            "lab.a.OnDisable", "lab.a.OnDestroy", "lab.b.OnDisable", "lab.b.OnDestroy",
                            "lab.a.Awake", "lab.a.OnEnable", "lab.b.Awake", "lab.b.OnEnable"}));
    // The reference follows the object and not the name: it turns false although a new lab.a
    // exists.
    EXPECT_FALSE(oldA);
    ASSERT_NE(GameObject::Find("lab.a"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(StepAndTake(engine), (Lines{"lab.a.Start", "lab.b.Start", "lab.a.Update", "lab.b.Update",
                                          "lab.a.LateUpdate", "lab.b.LateUpdate"}));
}

// A host that stops once a scene is asked for holds the switch: the old scene runs on untouched, the new one
// is not built, and letting go switches at the end of the next frame.
TEST_F(SceneLoading, AHeldSwitchStaysAskedForAndBuildsNothingUntilLetGo) {
    engine.HoldSceneSwitches(true);
    SceneManager::LoadScene(2);
    EXPECT_EQ(StepAndTake(engine),
              (Lines{"lab.a.Update", "lab.b.Update", "lab.a.LateUpdate", "lab.b.LateUpdate"}));
    // The request is kept while the hold lasts; -1, checked after the switch, means that none is
    // waiting.
    EXPECT_EQ(engine.pendingScene(), 2);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(GameObject::Find("race"), nullptr);

    engine.HoldSceneSwitches(false);
    engine.Step(kFrame);
    EXPECT_EQ(engine.pendingScene(), -1);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    EXPECT_NE(GameObject::Find("race"), nullptr);
    EXPECT_EQ(GameObject::Find("lab.a"), nullptr);
}

TEST_F(SceneLoading, ObjectsKeptAcrossLoadsSurviveWithTheirChildrenAndKeepRunning) {
    Recorder& keeper = MakeRecorded("keeper");
    MakeRecorded("keeper.child", &keeper.transform());
    GameObject::DontDestroyOnLoad(keeper.gameObject());
    engine.Step(kFrame);
    Take();

    SceneManager::LoadScene(2);
    Lines frame = StepAndTake(engine);
    // The prefix test matches both keeper and keeper.child. Searching for "On" catches OnDisable
    // and OnDestroy but also OnEnable, so switching a kept object off and on again would fail as
    // well.
    EXPECT_EQ(std::count_if(
                  frame.begin(), frame.end(),
                  [](const std::string& l) { return l.rfind("keeper", 0) == 0 && l.find("On") != l.npos; }),
              0)
        << "a kept object must not be disabled or destroyed by the load";
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    EXPECT_EQ(GameObject::Find("lab.a"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("keeper.child"), nullptr);
    Lines next = StepAndTake(engine);
    EXPECT_NE(std::find(next.begin(), next.end(), "keeper.child.Update"), next.end());
    EXPECT_NE(std::find(next.begin(), next.end(), "race.Update"), next.end());
}

TEST_F(SceneLoading, KeepingAChildKeepsItsWholeTree) {
    Recorder& root = MakeRecorded("root");
    Recorder& child = MakeRecorded("child", &root.transform());
    // Only the child is marked, but its root must survive too, or the child would lose the parent
    // it hangs from.
    GameObject::DontDestroyOnLoad(child.gameObject());
    SceneManager::LoadScene(2);
    engine.Step(kFrame);
    EXPECT_NE(GameObject::Find("root"), nullptr);
    EXPECT_NE(GameObject::Find("child"), nullptr);
}

TEST_F(SceneLoading, BackgroundLoadHoldsAtExactlyNineTenthsUntilActivationIsAllowed) {
    SceneManager::SetBackgroundLoadSeconds(0.5f);
    HeadlessHost host(engine);
    auto op = SceneManager::LoadSceneAsync(2);
    op->allowSceneActivation = false;

    host.RunFrames(6);  // 0.1 s of 0.5 s
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);

    host.RunSeconds(2.0f);
    // Compared exactly on purpose: after four times the load duration the progress must rest at
    // 0.9f, not just near it.
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_NE(GameObject::Find("lab.a"), nullptr);

    op->allowSceneActivation = true;
    host.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
    EXPECT_EQ(GameObject::Find("lab.a"), nullptr);
    EXPECT_NE(GameObject::Find("race"), nullptr);
}

TEST_F(SceneLoading, BackgroundLoadRunsOnRealTimeWhileTheGameIsPaused) {
    SceneManager::SetBackgroundLoadSeconds(0.25f);
    Time::SetTimeScale(0.0f);
    HeadlessHost host(engine);
    auto op = SceneManager::LoadSceneAsync(2);
    // At 1/60 s a frame, 0.25 s of real time takes about 15 frames, well inside the limit of 60.
    // If loading followed the scaled clock, it would never finish.
    EXPECT_TRUE(host.RunUntil([&] { return op->isDone(); }, 60));
    EXPECT_EQ(SceneManager::activeSceneIndex(), 2);
}

TEST_F(SceneLoading, UnknownSceneIsReportedAndNothingChanges) {
    LogCapture log;
    SceneManager::LoadScene(7);
    auto op = SceneManager::LoadSceneAsync(8);
    engine.Step(kFrame);
    // One error for each of the two calls. The asynchronous call still returns an operation,
    // already done, so code that waits on it does not wait forever.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("7"));
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_NE(GameObject::Find("lab.a"), nullptr);
}

TEST_F(SceneLoading, SequencesEndWithTheirScene) {
    int framesAlive = 0;
    Ticker& t = GameObject::Create("ticker").AddComponent<Ticker>();
    t.framesAlive = &framesAlive;
    t.StartCoroutine(t.Tick());
    engine.Step(kFrame);
    // The sequence runs up to its first wait inside StartCoroutine, which counts 1, and the step
    // resumes it once, which counts 2.
    EXPECT_EQ(framesAlive, 2);
    SceneManager::LoadScene(2);
    engine.Step(kFrame);
    // Read after the switch, so the test does not depend on whether the sequence still ran in the
    // frame that unloaded it.
    int atUnload = framesAlive;
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(framesAlive, atUnload);
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}

TEST(Teardown, DestroyingMostObjectsKeepsTheRestInCreationOrderAndFindable) {
    Engine engine;
    std::vector<GameObject*> made;
    made.reserve(10);
    for (int i = 0; i < 10; ++i)
        made.push_back(&GameObject::Create(std::string("o").append(std::to_string(i))));
    // Leaves 2, 5 and 8. From the next step on, the pointers to the other seven are dangling, so
    // only made[2], made[5] and made[8] may be used below.
    for (int i : {0, 1, 3, 4, 6, 7, 9}) GameObject::Destroy(*made[i]);
    engine.Step(kFrame);
    GameObject::Create("late");

    std::vector<std::string> names;
    for (GameObject* g : engine.activeScene().GetRootGameObjects()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"o2", "o5", "o8", "late"}));
    EXPECT_EQ(engine.activeScene().objectCount(), 4u);
    // Compares addresses: closing the gaps in the list must not move the objects themselves.
    EXPECT_EQ(GameObject::Find("o5"), made[5]);
    EXPECT_EQ(GameObject::Find("o6"), nullptr);

    // The survivors can still leave the scene one by one after the list was compacted.
    GameObject::Destroy(*made[8]);
    // Destroyed in the reverse of creation order, so removal cannot rely on requests arriving in
    // list order.
    GameObject::Destroy(*made[2]);
    engine.Step(kFrame);
    names.clear();
    for (GameObject* g : engine.activeScene().GetRootGameObjects()) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"o5", "late"}));
}

TEST(Teardown, RegistryAppliesRemovalsInOrderAndKeepsAReusedAddress) {
    // A type local to this test gives Registry a list of its own, which no other test fills.
    struct Entry {};
    Entry entries[5];
    for (Entry& e : entries) Registry<Entry>::Add(&e);
    Registry<Entry>::Remove(&entries[1]);
    Registry<Entry>::Remove(&entries[3]);
    // A new instance at the address of a removed one (the allocator reuses memory) is listed once.
    Registry<Entry>::Add(&entries[3]);
    // Entries 1 and 3 drop out and the rest keep their order. Entry 3 was added again after its
    // removal, so it stands at the end, once.
    EXPECT_EQ(Registry<Entry>::all(),
              (std::vector<Entry*>{&entries[0], &entries[2], &entries[4], &entries[3]}));
    // Entry 1 is removed a second time here, which must do no harm. Entry 0 is then added back
    // before the list is read, and that later addition has to win over the pending removal.
    for (Entry& e : entries) Registry<Entry>::Remove(&e);
    Registry<Entry>::Add(&entries[0]);
    EXPECT_EQ(Registry<Entry>::all(), (std::vector<Entry*>{&entries[0]}));
    Registry<Entry>::Remove(&entries[0]);
    EXPECT_TRUE(Registry<Entry>::all().empty());
}
