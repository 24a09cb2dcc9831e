// The whole game headless: boot, consent, the game scene with its lab, then steady-state frames while the
// player drags the container carousel back and forth. Each frame is HeadlessHost::Step, the frame that
// `genosprint --headless` runs. Reports µs and heap allocations per frame; the few
// allocations left come from the simulated ad network refreshing its banner, not from the game's frames.
#include <benchmark/benchmark.h>

#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "bench/AllocCounter.h"
#include "bench/BenchSupport.h"
#include "core/session/SessionHooks.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"

namespace {

void BM_GameLabFrame(benchmark::State& state) {
    GenoSprint::ResetProcess();
    engine::Application::SetPersistentDataPath(bench::DataFolder("genosprint-bench"));
    {
        engine::Engine engine;
        engine::HeadlessSdks sdks(engine);
        engine::HeadlessHost host(engine);
        bench::BootIntoGame(engine, host, sdks);
        bench::SwayingFinger finger(200.0f, 0.05f, 400.0f);  // the carousel drag of the lab
        engine.SetInputSource(&finger);
        host.RunFrames(300);  // warm-up: containers reserved, first drags done

        const std::uint64_t before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            host.RunFrames(1);
            ++frames;
        }
        const double allocs = static_cast<double>(bench::AllocationCount() - before);
        state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
        state.counters["scene"] = engine::SceneManager::activeSceneIndex();
        engine.SetInputSource(nullptr);
    }
    GenoSprint::ResetProcess();
}
BENCHMARK(BM_GameLabFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
