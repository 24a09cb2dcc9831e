// A race-sized physics scene: three kinematic runners with trigger volumes pass a course of 300 static
// trigger volumes (also 3,000 and 30,000, to show what volumes that never move cost), stepped at 60 frames
// per second (fixed step 0.02 s).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/AllocCounter.h"
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// Distance along z between neighbouring volumes; with 300 of them the course is 900 long, Runner's
// default.
constexpr float kSpacing = 3.0f;

struct Runner : Behaviour {
    float speed = 10.0f;
    float courseLength = 900.0f;
    // Triggers the runner is inside at the moment: entering adds one and leaving takes it away.
    int contacts = 0;
    void Update() override {
        Vector3 p = transform().position();
        p.z += speed * Time::deltaTime();
        // Subtracting the length keeps the overshoot: on a course of 900, 900.1 becomes 0.1. The
        // runner thus meets the same volumes lap after lap, and the load stays steady however many
        // frames are run.
        if (p.z > courseLength) p.z -= courseLength;
        transform().SetPosition(p);
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerExit(Collider&) override { --contacts; }
};

// A volume that reacts to being hit. Only every second volume gets one, so the course mixes
// triggers with and without a script of their own.
struct Volume : Behaviour {
    int hits = 0;
    void OnTriggerEnter(Collider& other) override {
        if (other.CompareTag("Player")) ++hits;
    }
};

// Fills the engine that is currently being built, so it is called between BeginBuild and EndBuild.
void BuildRace(int volumes) {
    for (int i = 0; i < volumes; ++i) {
        GameObject& g = GameObject::Create("volume");
        g.SetTag(i % 3 == 0 ? "Brickwall" : "Mine");
        // The volumes cycle through five lanes from x = -2 to 2 while z grows: number 7 stands at
        // x = 0, z = 21.
        g.transform().SetPosition({static_cast<float>(i % 5) - 2.0f, 0.5f, i * kSpacing});
        auto& box = g.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.SetSize({1.5f, 1.0f, 0.5f});
        if (i % 2 == 0) g.AddComponent<Volume>();
    }
    for (int r = 0; r < 3; ++r) {
        GameObject& g = GameObject::Create("runner");
        g.SetTag("Player");
        g.transform().SetPosition({static_cast<float>(r) - 1.0f, 0.5f, 0.0f});
        // The body is kinematic because Update places the runner itself; the volumes get no
        // Rigidbody and stay where they are.
        g.AddComponent<Rigidbody>().isKinematic = true;
        auto& box = g.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.SetSize({0.8f, 1.0f, 1.2f});
        auto& runner = g.AddComponent<Runner>();
        // Speeds of 9, 10 and 11 pull the runners apart, so they do not reach the same volumes in
        // the same frame.
        runner.speed = 9.0f + static_cast<float>(r);
        runner.courseLength = static_cast<float>(volumes) * kSpacing;
    }
}

void BM_RaceTriggers(benchmark::State& state) {
    const int volumes = static_cast<int>(state.range(0));
    // Fewer frames for larger courses, but at least 1000: 300 volumes give 10,000 frames, 3,000
    // give 1000, and 30,000 would give 100 and are raised to 1000.
    const int kFrames = std::max(1000, 3000000 / volumes);
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration builds a new engine while the clock is stopped, so neither the building
        // nor the state of the previous run enters the measure.
        auto engine = std::make_unique<Engine>();
        engine->BeginBuild();
        BuildRace(volumes);
        engine->EndBuild();
        for (int i = 0; i < 600; ++i) engine->Step(kFrame);  // warm up: every cell and list at its size
        std::uint64_t allocationsBefore = bench::AllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) engine->Step(kFrame);
        state.PauseTiming();
        std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kFrames;
        // Has to be read while the engine still exists. The counters are overwritten by each
        // iteration, so the last one's values are reported.
        state.counters["contacts_at_end"] =
            static_cast<double>(engine->Service<PhysicsWorld>().contactCount());
        engine.reset();
        state.ResumeTiming();
    }
    // Shown in seconds by the library; read the number as microseconds per frame.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// One iteration is already a long run, so three suffice. For 300 volumes the counter holds 3 *
// 10,000 * 1e-6 = 0.03, and the inverted rate divides the timed seconds by it: 0.3 s would read as
// 10.
BENCHMARK(BM_RaceTriggers)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The race's animators: eleven per runner, each looping a clip that moves a child and fires an event, with
// the parameters the race sets every frame.
struct Body : Behaviour {
    int strikes = 0;
    // Reached through the clip's event, by the name that BM_RaceAnimators registers.
    void Attack() { ++strikes; }
};

// The three states share one clip, and the caller gives the one controller to all its animators.
// The parameter names here must match those hashed in the benchmark.
ControllerPtr RunnerController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "run";
    clip->length = 0.6f;
    // First and last keys are equal, so the leg does not jump when the clip starts over.
    clip->Curve("Leg", CurveProperty::LocalEulerX, {{0, -30}, {0.3f, 30}, {0.6f, -30}}, Interpolation::Smooth)
        .Curve("Leg", CurveProperty::LocalPositionY, {{0, 0}, {0.3f, 0.1f}, {0.6f, 0}})
        .Event(0.3f, "Attack");
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("run", ParameterType::Bool);
    c->AddParameter("jump", ParameterType::Trigger);
    c->AddParameter("runSpeed", ParameterType::Float, 1.0f);
    int base = c->AddLayer("Base");
    c->AddState(base, "Idle", clip, 1, true);
    c->AddState(base, "Run", clip, 1, true, "runSpeed");
    c->AddState(base, "Jump", clip, 1, false);
    c->AddTransition(base, "Idle", "Run", {{"run", ConditionMode::If}});
    c->AddTransition(base, "Run", "Idle", {{"run", ConditionMode::IfNot}});
    c->AddTransition(base, "any", "Jump", {{"jump", ConditionMode::If}});
    // Leaving the jump depends on no parameter, so the frame loop only has to set the trigger.
    c->AddTransition(base, "Jump", "Run", {}, 1.0f);
    return c;
}

void BM_RaceAnimators(benchmark::State& state) {
    constexpr int kFrames = 10000;
    constexpr float kFrame = 1.0f / 60.0f;
    // The name must be the one in the clip's Event call, or the event would not find Attack.
    AnimationEvents::Register<&Body::Attack>("Attack");
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        ControllerPtr controller = RunnerController();
        std::vector<Animator*> animators;
        // 33 animators are the eleven of each of three runners.
        for (int i = 0; i < 33; ++i) {
            GameObject& g = GameObject::Create("part");
            // The child carries the name the curves address; without it they would have nothing to
            // move.
            GameObject::Create("Leg", &g.transform());
            g.AddComponent<Body>();
            auto& a = g.AddComponent<Animator>();
            a.SetController(controller);
            animators.push_back(&a);
        }
        // The names are hashed once here, so the timed frames pass ready hashes and no strings.
        const NameHash run = HashName("run"), jump = HashName("jump"), runSpeed = HashName("runSpeed");
        auto frame = [&](int i) {
            for (Animator* a : animators) {
                a->SetBool(run, true);
                a->SetFloat(runSpeed, 1.2f);
                // A jump every 120 frames is one every two seconds at 60 frames per second, which
                // makes 84 in the 10,000 timed frames, the one at frame 0 included.
                if (i % 120 == 0) a->SetTrigger(jump);
            }
            engine->Step(kFrame);
        };
        // The warm-up runs the same frame function, jumps included, so first-time allocations of
        // that path fall before the count is taken.
        for (int i = 0; i < 600; ++i) frame(i);
        std::uint64_t allocationsBefore = bench::AllocationCount();
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) frame(i);
        state.PauseTiming();
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - allocationsBefore) / kFrames;
        // The list holds plain pointers to components of the engine's scene, so it is emptied
        // before the engine goes.
        animators.clear();
        engine.reset();
        state.ResumeTiming();
    }
    // Shown in seconds by the library; read the number as microseconds per frame.
    state.counters["us_per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RaceAnimators)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
