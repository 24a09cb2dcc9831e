// Per-frame cost of the behaviour lists: 10,000 behaviours that override Update against 10,000 that override
// nothing, stepped through Engine::Step at 60 frames per second. Reported per behaviour, in nanoseconds, and
// as heap allocations per steady-state frame (expected 0). A third case keeps a timed sequence and a
// repeating delayed call running on each of 1,000 behaviours.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "bench/AllocCounter.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 90.0f * Time::deltaTime(); }
};

struct Idle : Behaviour {};

// A timed sequence and a repeating delayed call each, the way fades and countdowns use them.
struct Pulser : Behaviour {
    int pulses = 0;
    int ticks = 0;
    void Start() override {
        StartCoroutine(Pulse());
        InvokeRepeating<&Pulser::Tick>(0.05f, 0.05f);
    }
    void Tick() { ++ticks; }
    Task Pulse() {
        for (;;) {
            co_await Seconds{0.1f};
            ++pulses;
            co_await NextFrame{};
        }
    }
};

template <typename T, int kCount = kBehaviours>
void BM_Behaviours(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    engine->BeginBuild();
    for (int i = 0; i < kCount; ++i) GameObject::Create("b").AddComponent<T>();
    engine->EndBuild();
    for (int i = 0; i < 120; ++i) engine->Step(kFrame);  // first frames done, every list at its size

    std::int64_t frames = 0;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine->Step(kFrame);
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;

    const double ns =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    state.counters["ns_per_behaviour"] = ns / static_cast<double>(frames * kCount);
    state.counters["us_per_frame"] = ns / static_cast<double>(frames) * 1e-3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    engine.reset();
}

BENCHMARK_TEMPLATE(BM_Behaviours, Spinner)->Name("Frame/10000_overriding_Update");
BENCHMARK_TEMPLATE(BM_Behaviours, Idle)->Name("Frame/10000_overriding_nothing");
BENCHMARK_TEMPLATE(BM_Behaviours, Pulser, 1000)->Name("Frame/1000_with_sequence_and_repeating_call");

}  // namespace
