// A race-sized course: three followers on a 500 m track carrying 300 forward triggers, stepped frame by
// frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocCounter.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/spline/SplineFollower.h"

using namespace engine;

namespace {

// 51 points leave 50 gaps of 10 m, hence 500 m along z; the sway makes the curve itself slightly
// longer.
constexpr int kPoints = 51;  // one every 10 m
constexpr int kTriggers = 300;

SplineComputer& BuildCourse() {
    std::vector<SplinePoint> points;
    for (int i = 0; i < kPoints; ++i) {
        float z = 10.0f * static_cast<float>(i);
        // The track sways up to 3 m sideways and 0.5 m in height, so followers work on a real
        // curve rather than a straight line.
        points.push_back({{3.0f * std::sin(z * 0.05f), 0.5f * std::sin(z * 0.02f), z}, Vector3::up(), 1.0f});
    }
    auto& track = GameObject::Create("course").AddComponent<SplineComputer>();
    track.SetPoints(std::move(points));
    SplineTriggerGroup group;
    // The half step keeps triggers off both ends: the first sits at 0.5 / 300, about 0.0017, and
    // the last at about 0.9983.
    for (int i = 0; i < kTriggers; ++i) group.AddTrigger((i + 0.5) / kTriggers, SplineTrigger::Type::Forward);
    track.SetTriggerGroups({std::move(group)});
    return track;
}

void BM_SplineRaceFrame(benchmark::State& state) {
    Engine engine;
    SplineComputer& track = BuildCourse();
    long crossings = 0;
    // The listeners go on the groups the track already holds, before any frame runs, so crossings
    // also includes those of the warm-up.
    for (SplineTrigger& t : track.triggerGroups()[0].triggers)
        t.AddListener([&crossings](SplineFollower&) { ++crossings; });
    std::vector<SplineFollower*> runners;
    const float speeds[] = {7.0f, 8.0f, 9.0f};
    const float offsets[] = {-1.5f, 0.0f, 1.5f};
    for (int i = 0; i < 3; ++i) {
        auto& f = GameObject::Create("runner").AddComponent<SplineFollower>();
        f.motion.offset = {offsets[i], 0.0f};
        // At 9 m/s the fastest runner needs about 56 s, some 3,400 frames, for a lap, so the
        // 10,000 measured frames take it past the finish more than once.
        f.followSpeed = speeds[i];
        f.SetSpline(&track);
        f.follow = true;
        // Back to the start at the finish, so that every frame of the run is a racing frame.
        f.onEndReached.AddListener([&f] { f.SetPercent(0.0); });
        runners.push_back(&f);
    }
    for (int i = 0; i < 600; ++i) engine.Step(1.0f / 60.0f);  // warm up: every list at its size
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(runners[0]->result());
    }
    const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;
    // Divides by the iterations because each one steps exactly one frame.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["crossings"] = static_cast<double>(crossings);
}
BENCHMARK(BM_SplineRaceFrame)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_SplineTravelAndEvaluate(benchmark::State& state) {
    Engine engine;
    SplineComputer& track = BuildCourse();
    double percent = 0.0;
    SplineSample sample;
    for (auto _ : state) {
        // 0.15 m is what a runner at 9 m/s covers in one frame at 60 per second.
        percent = track.Travel(percent, 0.15f, Spline::Direction::Forward);
        // Starts over at the end, as there is no track left to travel and later iterations would
        // measure only the end point.
        if (percent >= 1.0) percent = 0.0;
        track.Evaluate(percent, sample);
        benchmark::DoNotOptimize(sample);
    }
}
BENCHMARK(BM_SplineTravelAndEvaluate)->Unit(benchmark::kNanosecond);

}  // namespace
