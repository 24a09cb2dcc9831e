// The race frame headless: level 0 with its three runners handed over and started (alone, and beside the
// shipped lab as in the game scene), then the frames of the race itself while the player steers from side
// to side; and with the level HUD on its canvas, fed by the race (stage points, fill bar in the game phase).
// Reports the median and the 99th
// percentile of the frame time in µs and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Subsystems.h"
#include "bench/AllocCounter.h"
#include "bench/BenchSupport.h"
#include "core/SA.h"
#include "core/Values.h"
#include "hud/LevelHud.h"
#include "lab/LabHooks.h"
#include "lab/LabPlayer.h"
#include "lab/LabScene.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "race/GameResources.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceScene.h"
#include "uikit/KitWidgets.h"

namespace {

// A dinosaur as the race needs it: a lab record with a body to carry, the body's shapes and a tail.
GenoSprint::LabPlayer& Dinosaur(bool player, bool right) {
    engine::GameObject& g = engine::GameObject::Create(player ? "PlayerDino" : "RivalDino");
    auto& dino = g.AddComponent<GenoSprint::LabPlayer>();
    dino.isPlayer = player;
    dino.right = right;
    engine::GameObject& body = engine::GameObject::Create("Body", &g.transform());
    body.transform().SetLocalScale(engine::Vector3::one() * 40.0f);
    engine::GameObject& shapes = engine::GameObject::Create("Inner", &body.transform());
    shapes.transform().SetLocalScale(engine::Vector3::one() / 40.0f);
    engine::GameObject& model = engine::GameObject::Create("Model", &shapes.transform());
    engine::GameObject::Create("Tail", &model.transform());
    dino.body = &body.transform();
    dino.shapes = &shapes.transform();
    return dino;
}

constexpr int kWarmUpFrames = 120;  // the first walls' contacts and the first junction reserve their lists
constexpr int kMeasuredFrames = 600;

void BM_RaceFrame(benchmark::State& state) {
    GenoSprint::ResetProcess();
    std::vector<double> micros;
    micros.reserve(kMeasuredFrames);
    double allocs = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        engine::HeadlessHost host(engine);
        bench::SwayingFinger finger(150.0f, 0.03f, 300.0f);  // the player steering through the course
        engine.SetInputSource(&finger);
        GenoSprint::ConnectRace();
        engine.BeginBuild();
        const GenoSprint::LabContent content = GenoSprint::LoadShippedLabContent();
        GenoSprint::LabObjects lab;
        if (state.range(0) != 0) {
            lab = GenoSprint::BuildLabObjects(content, nullptr);
        } else {
            lab.player = &Dinosaur(true, false);
            lab.leftRival = &Dinosaur(false, false);
            lab.rightRival = &Dinosaur(false, true);
        }
        GenoSprint::BuildRaceObjects(lab, content);
        if (state.range(0) == 2) {
            GenoSprint::ConnectHud();
            StandardAssets::KitResources();
            engine::GameObject& canvas = engine::RectTransform::CreateObject("LevelCanvas").gameObject();
            canvas.AddComponent<engine::Canvas>();
            GenoSprint::BuildLevelHud(canvas);
            StandardAssets::SA::IsGame(true);
        }
        engine.EndBuild();
        host.RunFrames(2);
        GenoSprint::LevelValues::scr->SetValues();
        GenoSprint::LabHooks::handOver();
        GenoSprint::PlayerScript::scr->SetAnimActive(true);
        GenoSprint::GameResources::scr->StartGame();
        host.RunFrames(kWarmUpFrames);

        const std::uint64_t before = bench::AllocationCount();
        for (int i = 0; i < kMeasuredFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            host.RunFrames(1);
            const auto stop = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
        allocs = static_cast<double>(bench::AllocationCount() - before) / kMeasuredFrames;
        engine.SetInputSource(nullptr);
        GenoSprint::LabHooks::Clear();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["us_per_frame_median"] = micros[micros.size() / 2];
    state.counters["us_per_frame_p99"] = micros[micros.size() * 99 / 100];
    state.counters["allocs_per_frame"] = allocs;
    GenoSprint::ResetProcess();
}
// 0: the race alone (runners, course, hazards, podium, camera); 1: with the whole lab idle beside it, as in
// the game scene; 2: that and the level HUD the race feeds.
BENCHMARK(BM_RaceFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
