/*
 * Checks the order of work inside one engine frame, what systems hear when scenes unload, and how
 * the game clock turns frame lengths into fixed steps. A system and a behaviour write the name of
 * each callback into one shared list, which the frame loop tests compare with the expected order.
 * That list outlives the single test, so a test clears it before the part it measures. The clock
 * tests use a counting behaviour instead and read the static Time values after stepping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/HeadlessHost.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Tearing down an engine can add entries after a test's last check, so a new test can't count on
// finding this empty.
std::vector<std::string> phases;

struct PhaseSystem : EngineSystem {
    void FixedStep() override { phases.push_back("system.FixedStep"); }
    void ProcessInput() override { phases.push_back("system.ProcessInput"); }
    void Animate() override { phases.push_back("system.Animate"); }
    void EndOfFrame() override { phases.push_back("system.EndOfFrame"); }
    void SceneUnloading(Scene& s) override { phases.push_back("system.SceneUnloading " + s.name()); }
};

struct PhaseBehaviour : Behaviour {
    void Start() override {
        phases.push_back("Start");
        StartCoroutine(Frames());
        // The interval is far shorter than a frame, so the call is due in each frame. It still
        // shows up once per frame in the expected order, not once per elapsed interval.
        InvokeRepeating<&PhaseBehaviour::Delayed>(0.0f, 0.001f);
    }
    void FixedUpdate() override { phases.push_back("FixedUpdate"); }
    void Update() override { phases.push_back("Update"); }
    void LateUpdate() override { phases.push_back("LateUpdate"); }
    void OnDestroy() override { phases.push_back("OnDestroy"); }
    void Delayed() { phases.push_back("delayed call"); }
    // Waits before it logs, so each entry marks a resume by the engine and not the first run
    // inside Start.
    Task Frames() {
        for (;;) {
            co_await NextFrame{};
            phases.push_back("sequence");
        }
    }
};

}  // namespace

TEST(FrameLoop, PhasesRunInTheFixedOrder) {
    Engine engine;
    PhaseSystem system;
    engine.AddSystem(&system);
    // With the fixed step as long as the frame, the measured frame holds exactly one fixed step.
    Time::SetFixedDeltaTime(kFrame);
    GameObject::Create("b").AddComponent<PhaseBehaviour>();
    // The first frame also runs Start, which sets up the delayed call and the coroutine. Its
    // entries are dropped so that the second shows the steady order.
    engine.Step(kFrame);
    phases.clear();
    engine.Step(kFrame);
    EXPECT_EQ(phases, (std::vector<std::string>{"FixedUpdate", "system.FixedStep", "system.ProcessInput",
                                                "Update", "delayed call", "sequence", "system.Animate",
                                                "LateUpdate", "system.EndOfFrame"}));
    phases.clear();
    engine.RemoveSystem(&system);
}

TEST(FrameLoop, SystemsHearOfSceneUnloads) {
    Engine engine;
    PhaseSystem system;
    engine.AddSystem(&system);
    SceneManager::Register(1, "Lab", [](Scene&) { GameObject::Create("b").AddComponent<PhaseBehaviour>(); });
    SceneManager::Register(2, "Race", [](Scene&) {});
    engine.LoadSceneNow(1);
    phases.clear();
    engine.LoadSceneNow(2);
    // The system is told before the old objects are destroyed, while the scene can still give its
    // name.
    EXPECT_EQ(phases, (std::vector<std::string>{"system.SceneUnloading Lab", "OnDestroy"}));
    engine.RemoveSystem(&system);
    phases.clear();
}

TEST(FrameLoop, SystemGoneBeforeItsEngineIsNotCalledAgain) {
    Engine engine;
    {
        // Ends at the closing brace without RemoveSystem, so the engine must not keep calling
        // through the old pointer.
        PhaseSystem shortLived;
        engine.AddSystem(&shortLived);
        engine.Step(kFrame);
    }
    phases.clear();
    engine.Step(kFrame);
    EXPECT_TRUE(phases.empty());
}

TEST(FrameLoop, SystemOutlivedByNothingIsToldOfTheFinalUnload) {
    phases.clear();
    {
        PhaseSystem system;  // made before the engine, so it outlives it
        Engine engine;
        engine.AddSystem(&system);
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"system.SceneUnloading Untitled",
                                                "system.SceneUnloading DontDestroyOnLoad"}));
    phases.clear();
}

struct FixedCounter : Behaviour {
    int fixedSteps = 0;
    float fixedTimeSeen = 0;
    float fixedDeltaSeen = 0;
    // Reads the clock from inside the step, where deltaTime is the fixed step and not the length
    // of the frame.
    void FixedUpdate() override {
        ++fixedSteps;
        fixedTimeSeen = Time::time();
        fixedDeltaSeen = Time::deltaTime();
    }
};

TEST(GameClock, FixedStepsFollowScaledTime) {
    Engine engine;
    HeadlessHost host(engine);
    FixedCounter& f = GameObject::Create("f").AddComponent<FixedCounter>();
    host.RunFrames(60);
    EXPECT_EQ(f.fixedSteps, 50);  // 1 s at the default 0.02 s step
    EXPECT_FLOAT_EQ(f.fixedDeltaSeen, 0.02f);
    EXPECT_NEAR(f.fixedTimeSeen, 1.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 60);

    Time::SetTimeScale(0.0f);
    host.RunFrames(60);
    EXPECT_EQ(f.fixedSteps, 50);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kFrame);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);

    Time::SetTimeScale(0.5f);
    host.RunFrames(60);
    // 60 frames at half speed are 0.5 s of game time, so 25 more steps of 0.02 s: 50 + 25 = 75.
    EXPECT_EQ(f.fixedSteps, 75);
    EXPECT_FLOAT_EQ(Time::deltaTime(), kFrame * 0.5f);
}

TEST(GameClock, LongFrameIsCappedAndBadStepsAreIgnored) {
    Engine engine;
    engine.Step(5.0f);
    EXPECT_LE(Time::deltaTime(), 1.0f / 3.0f + 1e-6f);
    // A negative frame counts as zero, so time does not run backwards.
    engine.Step(-1.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}
