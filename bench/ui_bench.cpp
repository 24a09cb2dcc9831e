// The UI frame of the win panel with every effect running: the game ends a level, the win panel shows with
// its popping headline, the continue button's gloss sweep, the reward offer's glowing button and swinging
// needle; every second the panel's popup list starts over, so the popups keep animating. Reports µs and heap
// allocations per frame. A second benchmark keeps the unlock bar filling and coins flying.
#include <benchmark/benchmark.h>

#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "bench/AllocCounter.h"
#include "bench/BenchSupport.h"
#include "core/SA.h"
#include "monetization/MultiRV.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "rewards/EndItemManager.h"
#include "uikit/Animations.h"

namespace {

// A fresh process booted into the game with a level just won: after the end-of-level wait the win panel is
// up with its first popups, and `measure` runs on it.
template <class Measure>
void WithWonLevel(Measure&& measure) {
    GenoSprint::ResetProcess();
    engine::Application::SetPersistentDataPath(bench::DataFolder("genosprint-ui-bench"));
    {
        engine::Engine engine;
        engine::HeadlessSdks sdks(engine);
        engine::HeadlessHost host(engine);
        bench::BootIntoGame(engine, host, sdks);
        StandardAssets::SA::StartGame();
        host.RunFrames(30);
        StandardAssets::SA::End(true, 0.0f);
        host.RunFrames(300);
        measure(host);
    }
    GenoSprint::ResetProcess();
}

void BM_WinPanelFrame(benchmark::State& state) {
    WithWonLevel([&](engine::HeadlessHost& host) {
        engine::GameObject* panel = engine::GameObject::Find("WinPanel");
        auto* popups = panel ? panel->GetComponent<StandardAssets::AnimationPopupList>() : nullptr;
        if (popups == nullptr || !panel->activeInHierarchy()) {
            state.SkipWithError("the win panel did not show");
            return;
        }
        const std::int64_t restartEvery = state.range(0);
        auto restartPopups = [&](std::int64_t frame) {
            if (restartEvery == 0 || frame % restartEvery != 0) return;
            popups->SetEnabled(false);
            popups->SetEnabled(true);
        };
        for (std::int64_t f = 1; f <= 120; ++f) {  // warm-up: every raster and list at its size
            restartPopups(f);
            host.RunFrames(1);
        }
        const std::uint64_t before = bench::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            restartPopups(++frames);
            host.RunFrames(1);
        }
        const double allocs = static_cast<double>(bench::AllocationCount() - before);
        state.counters["allocs_per_frame"] = allocs / static_cast<double>(frames);
    });
}
// Argument: frames between two restarts of the popup list (0: the popups settle and only gloss, glow and
// the needle run).
BENCHMARK(BM_WinPanelFrame)->Arg(60)->Arg(0)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The frames of the win panel while the unlock bar fills (its label counting up) and ten coins burst, fly
// and land: every 60 frames both start again. Only the frames are counted, not the restarts between them.
void BM_WinPanelRewardsFrame(benchmark::State& state) {
    WithWonLevel([&](engine::HeadlessHost& host) {
        GenoSprint::EndItem::EndItemManager* progress = GenoSprint::EndItem::EndItemManager::scr;
        GenoSprint::MultiRV* offer = GenoSprint::MultiRV::scr.get();
        if (progress == nullptr || !progress->fillController || offer == nullptr || !offer->coinFlight) {
            state.SkipWithError("no unlock bar or coin flight on the win panel");
            return;
        }
        auto restart = [&](std::int64_t frame) {
            if (frame % 60 != 0) return;
            progress->fillController->StartFill(0, 40, 17);
            offer->coinFlight(offer->transform().position(), 10, 250);
        };
        for (std::int64_t f = 1; f <= 120; ++f) {
            restart(f);
            host.RunFrames(1);
        }
        std::uint64_t allocations = 0;
        std::int64_t frames = 0;
        for (auto _ : state) {
            state.PauseTiming();
            restart(++frames);
            state.ResumeTiming();
            const std::uint64_t before = bench::AllocationCount();
            host.RunFrames(1);
            allocations += bench::AllocationCount() - before;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    });
}
BENCHMARK(BM_WinPanelRewardsFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
