/*
 * A short pass over the two basics of the runtime: the order of callbacks in a freshly loaded
 * scene, and sequences that wait in game time or real time. Recorder writes each callback through
 * a shared pointer into the log of the test, while Waiter counts how far its sequence has come.
 * HeadlessHost supplies the frames in both tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

// Must be set before a Recorder exists, since the callbacks write through it without a check.
std::vector<std::string>* journal = nullptr;

struct Recorder : Behaviour {
    std::string label;
    void Awake() override { journal->push_back(label + ".Awake"); }
    void OnEnable() override { journal->push_back(label + ".OnEnable"); }
    void Start() override { journal->push_back(label + ".Start"); }
    void Update() override { journal->push_back(label + ".Update"); }
    void OnDisable() override { journal->push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal->push_back(label + ".OnDestroy"); }
};

struct Waiter : Behaviour {
    int steps = 0;
    Task Run() {
        ++steps;
        co_await Seconds{0.5f};
        ++steps;
        co_await RealSeconds{0.5f};
        ++steps;
    }
};

}  // namespace

TEST(LifecycleSmoke, SceneObjectsAwakeBeforeAnyStart) {
    // Static, so the journal pointer still refers to a live vector after the test returns.
    static std::vector<std::string> log;
    log.clear();
    journal = &log;
    Engine engine;
    SceneManager::Register(1, "Game", [](Scene&) {
        // The label is assigned after AddComponent returns, yet the log expects a.Awake, so Awake
        // must wait until the scene builder is done.
        for (const char* n : {"a", "b"}) GameObject::Create(n).AddComponent<Recorder>().label = n;
    });
    engine.LoadSceneNow(1);
    HeadlessHost host(engine);
    host.RunFrames(1);
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                      "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(log, expected);
}

TEST(LifecycleSmoke, SequenceWaitsInGameThenRealTime) {
    Engine engine;
    HeadlessHost host(engine);
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.StartCoroutine(w.Run());
    // The body runs at once up to its first wait.
    EXPECT_EQ(w.steps, 1);
    Time::SetTimeScale(0.0f);
    host.RunSeconds(1.0f);
    // A full second of real time has passed, but at time scale 0 none of it counts towards a wait
    // in game seconds.
    EXPECT_EQ(w.steps, 1);
    Time::SetTimeScale(1.0f);
    host.RunSeconds(0.5f);
    EXPECT_EQ(w.steps, 2);
    host.RunSeconds(0.5f);
    EXPECT_EQ(w.steps, 3);
    EXPECT_EQ(engine.liveSequenceCount(), 0u);
}
