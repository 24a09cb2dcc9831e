// The whole game headless: boot, consent, the game scene with its lab, then steady-state frames while the
// player drags the container carousel back and forth. Reports µs and heap allocations per frame; the few
// allocations left come from the simulated ad network refreshing its banner, not from the game's frames.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "bench/AllocCounter.h"
#include "core/session/SessionHooks.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"

namespace {

// A finger held on the lower half of the screen, swaying sideways: the carousel drag of the lab.
class SwayingFinger : public engine::InputSource {
public:
    void Poll(engine::InputState& state, std::int64_t frame, double) override {
        const engine::Vector2 at{360.0f + 200.0f * std::sin(static_cast<float>(frame) * 0.05f), 400.0f};
        if (!held_) {
            state.Press(at);
            held_ = true;
        } else {
            state.Move(at);
        }
    }

private:
    bool held_ = false;
};

std::string BenchDataFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/genosprint-bench";
}

void BM_GameLabFrame(benchmark::State& state) {
    GenoSprint::ResetProcess();
    engine::Application::SetPersistentDataPath(BenchDataFolder());
    {
        engine::Engine engine;
        engine::HeadlessSdks sdks(engine);
        engine::HeadlessHost host(engine);
        GenoSprint::RegisterScenes();
        engine.LoadSceneNow(GenoSprint::kBootScene);
        // Accept the consent dialog whenever it is open, then wait for the game scene to settle.
        for (int i = 0; i < 600; ++i) {
            host.RunFrames(1);
            if (!sdks.dialog.shown().empty()) sdks.dialog.Answer(engine::DialogAnswer::Positive);
        }
        SwayingFinger finger;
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
