// A whole level simulated headless, as the autopilot plays it: boot, the lab's injections, the race to the
// podium and the win panel's button until the game asks for the next level. Reports the CPU time per level
// (the goal is 20 ms) and the plays per second of one core.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/FileSystem.h"
#include "tools/autopilot/Autopilot.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Levels 0, 5, .. 25: a lesson, and courses from each zone of the game.
constexpr int kLevels[] = {0, 5, 10, 15, 20, 25};
constexpr double kAimMilliseconds = 20.0;

// A worker plays hundreds of levels in one process: what the first play of a process does once (content
// read, icons painted) is left out of the measure by one play of a level outside the list before it.
void WarmUp(const std::string& folder) {
    Autopilot::PlayRequest request;
    request.level = 1;
    request.seed = 7;
    Autopilot::Play(request, folder);
}

void BM_WholeLevel(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "gs_level_bench").string();
    // As in autoplay's workers: the saves are scratch and need not wait for the device.
    engine::FileSystem::SetFlushToDevice(false);
    WarmUp(folder);
    double cpu = 0.0;
    int plays = 0;
    int finished = 0;
    for (auto _ : state) {
        for (int level : kLevels) {
            const double before = CpuSeconds();
            Autopilot::PlayRequest request;
            request.level = level;
            request.seed = 7;
            const Autopilot::PlayResult r = Autopilot::Play(request, folder);
            cpu += CpuSeconds() - before;
            ++plays;
            finished += r.reloaded ? 1 : 0;
        }
    }
    std::filesystem::remove_all(folder);
    engine::FileSystem::SetFlushToDevice(true);
    const double perLevel = cpu * 1000.0 / plays;
    state.counters["cpu_ms_per_level"] = perLevel;
    state.SetLabel(std::string("CPU per level <= 20 ms: ") +
                   (perLevel <= kAimMilliseconds ? "met" : "NOT met"));
    state.counters["plays_per_second_one_core"] = plays / cpu;
    state.counters["levels_reloaded"] = finished;
}
BENCHMARK(BM_WholeLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
