// Scene teardown: a scene of N objects, each with a mesh renderer, is unloaded by switching to an empty
// scene. Once flat (N top-level objects) and once as one parent holding all N. Reported per object, in
// nanoseconds; the cost per object stays flat from 10,000 to 100,000 objects when teardown is linear.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"

using namespace engine;

namespace {

enum class Shape { Flat, OneParent };

constexpr int kFullScene = 1;
constexpr int kEmptyScene = 2;

void BuildObjects(int count, Shape shape) {
    Transform* parent = shape == Shape::OneParent ? &GameObject::Create("parent").transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        GameObject& g = GameObject::Create("part", parent);
        g.AddComponent<MeshFilter>();
        g.AddComponent<MeshRenderer>();
    }
}

template <Shape kShape>
void BM_SceneTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto engine = std::make_unique<Engine>();
    engine->RegisterScene(kFullScene, "Full", [count](Scene&) { BuildObjects(count, kShape); });
    engine->RegisterScene(kEmptyScene, "Empty", [](Scene&) {});
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        engine->LoadSceneNow(kFullScene);
        engine->Step(1.0f / 60.0f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine->LoadSceneNow(kEmptyScene);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ns_per_object"] =
        seconds * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(count));
    state.counters["ms_per_teardown"] = seconds * 1e3 / static_cast<double>(state.iterations());
}

BENCHMARK_TEMPLATE(BM_SceneTeardown, Shape::Flat)
    ->Name("Teardown/flat")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_TEMPLATE(BM_SceneTeardown, Shape::OneParent)
    ->Name("Teardown/one_parent")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
