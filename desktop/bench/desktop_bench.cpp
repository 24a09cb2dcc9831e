// desktop_bench: the desktop front end on a virtual display with Mesa's software renderer (llvmpipe) at
// LP_NUM_THREADS=2 (the stand-in for a phone's small GPU), window 720 x 1280.
//   1. The floor of any frame on this machine: clear + present, and one full-screen textured quad.
//   2. Each scene of the game (median round): draw calls, triangles, mean and 95th percentile frame time,
//      the shares of drawing, presenting and logic, the ratios to the floor measured in the same round, and
//      whether the scene's aim in floor quads is met: the mid-range lab and race (also the race of level 21,
//      where the scenery is densest) and the high-end lab and race.
//   3. The peer: a Godot 3 scene built like the lab (bench/godot), timed the same way, run with the 3D view
//      size and multisampling of each lab row and printed beside it, with the ratio Godot / ours taken
//      within each round. Skipped with a note when godot3 is not installed (scripts/deps.sh bench).
//   4. Cold start to the first frame on screen, the game beside a bare SDL2 + OpenGL program, run in
//      turn; the ratio is the median of the ratios of each pair. Both with Mesa's shader cache warm (the
//      aim) and both with it empty.
// Starts and stops its own Xvfb.
// Usage: desktop_bench [frames per run (default 600)] [rounds (default 3)] [start runs (default 5)]
//        desktop_bench --start [start runs (default 5)]   the cold start alone
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/bench/RaceSave.h"
#include "desktop/bench/XvfbSession.h"

using namespace engine::desktop;

namespace {

const std::string kBin = GS_BIN_DIR;
const std::string kGodotProject = GS_GODOT_PROJECT;
const char* kThreads = "2";

double Median(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Number(const std::string& output, const std::string& key) {
    auto at = output.find(" " + key + "=");
    if (at == std::string::npos) return -1.0;
    return std::atof(output.c_str() + at + key.size() + 2);
}

// What one measured run printed on its "benchmark" line.
struct Run {
    double mean = -1, p95 = -1, logic = 0, draw = 0, present = 0, drawCalls = 0, triangles = 0;
    // Where the 3D view was drawn: its pixels, the driver's multisamples and those the quality level asked
    // for (llvmpipe gives 4 when 2 are asked).
    double viewWidth = -1, viewHeight = -1, viewSamples = -1, viewSamplesAsked = -1;
    bool ok() const { return mean > 0; }
};

Run ParseRun(const std::string& output) {
    auto at = output.find("benchmark ");
    if (at == std::string::npos) return {};
    std::string line = output.substr(at, output.find('\n', at) - at);
    return {Number(line, "mean_ms"),           Number(line, "p95_ms"),
            Number(line, "logic_ms"),          Number(line, "draw_ms"),
            Number(line, "present_ms"),        Number(line, "draw_calls"),
            Number(line, "triangles"),         Number(line, "view_width"),
            Number(line, "view_height"),       Number(line, "view_samples"),
            Number(line, "view_samples_asked")};
}

// The round whose mean is the median of the rounds.
Run MedianRun(std::vector<Run> runs) {
    std::erase_if(runs, [](const Run& r) { return !r.ok(); });
    if (runs.empty()) return {};
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.mean < b.mean; });
    return runs[runs.size() / 2];
}

struct Scene {
    const char* name;
    std::string input;         // the pointer script that gets there
    int settleFrames;          // frames before measuring starts
    int phoneMemoryMb;         // the phone the game runs as, which picks its quality level
    int level;                 // 0-based level of the save it starts from; 0: a first start (consent asked)
    double aimMean;            // the most floor quads the mean may cost
    double aimP95;             // the most the 95th percentile may cost (0: no aim)
    bool peerMatches = false;  // the Godot peer is built like this scene and runs beside it
};

// A mid-range phone (4 GB) gets the low quality level, a high-end one (8 GB) the high level.
constexpr int kMidRangePhone = 4096;
constexpr int kHighEndPhone = 8192;

// The pointer script (screen pixels from the lower left) accepts the consent on frame 100 (the OK button of
// the dialog at 720 x 1280); the lab shows from about frame 120. For the race it then taps the first
// container, drags the syringe onto the dinosaur, taps the start pad (below the counter) and waits for the
// countdown: the three runners are on the course from about frame 700.
std::string RaceScript() {
    std::string script = "frame 240 down 360 460\nframe 242 up 360 460\nframe 340 down 360 900\n";
    for (int i = 1; i <= 20; ++i)
        script += "frame " + std::to_string(340 + i) + " move " + std::to_string(std::max(0, 360 - 50 * i)) +
                  " 900\n";
    return script + "frame 372 up 0 900\nframe 480 down 360 250\nframe 482 up 360 250\n";
}

// Level 21 (0-based 20) is where the scenery is densest.
std::vector<Scene> Scenes() {
    const std::string consent = "frame 100 down 505 176\nframe 102 up 505 176\n";
    return {
        {"lab", consent, 200, kMidRangePhone, 0, 1.8, 0.0, true},
        {"race", consent + RaceScript(), 760, kMidRangePhone, 0, 2.0, 2.5},
        {"race, level 21", RaceScript(), 760, kMidRangePhone, 20, 2.0, 2.5},
        {"lab, high-end phone", consent, 200, kHighEndPhone, 0, 3.5, 0.0, true},
        {"race, high-end phone", consent + RaceScript(), 760, kHighEndPhone, 0, 3.5, 0.0},
    };
}

Run RunGame(const XvfbSession& xvfb, const std::filesystem::path& dir, const Scene& scene, int frames) {
    std::filesystem::remove_all(dir / "data");
    std::string error;
    if (scene.level > 0 && !WriteSaveAtLevel((dir / "data").string(), scene.level, error)) {
        std::fprintf(stderr, "desktop_bench: cannot write the save of %s: %s\n", scene.name, error.c_str());
        return {};
    }
    std::ofstream(dir / "input.txt") << scene.input;
    ProcessResult r = RunProcess(
        {kBin + "/genosprint", "--window", "720x1280", "--frames",
         std::to_string(scene.settleFrames + frames), "--benchmark-from", std::to_string(scene.settleFrames),
         "--seed", "1", "--data", (dir / "data").string(), "--input", (dir / "input.txt").string(), "--phone",
         std::to_string(scene.phoneMemoryMb), "--benchmark", "--quiet"},
        {{"DISPLAY", xvfb.display()}, {"LP_NUM_THREADS", kThreads}, {"SDL_AUDIODRIVER", "dummy"}});
    if (r.exitCode != 0) std::fprintf(stderr, "genosprint failed (%s):\n%s\n", scene.name, r.output.c_str());
    return ParseRun(r.output);
}

Run RunFloor(const XvfbSession& xvfb, const char* mode, int frames) {
    ProcessResult r = RunProcess({kBin + "/desktop_bare_clear", std::to_string(frames), mode, "--benchmark"},
                                 {{"DISPLAY", xvfb.display()}, {"LP_NUM_THREADS", kThreads}});
    return ParseRun(r.output);
}

// The Godot peer prints the same "benchmark" line (bench/godot/Peer.gd). It draws its 3D view at the size
// and with the multisampling the game's run reported.
Run RunPeer(const XvfbSession& xvfb, const std::string& godot, const char* driver, const Run& game,
            int frames) {
    if (!game.ok() || game.viewWidth <= 0 || game.viewHeight <= 0) return {};
    const std::string view = std::to_string(static_cast<int>(game.viewWidth)) + "x" +
                             std::to_string(static_cast<int>(game.viewHeight));
    const std::string samples = std::to_string(std::max(0, static_cast<int>(game.viewSamples)));
    ProcessResult r =
        RunProcess({godot, "--path", kGodotProject, "--video-driver", driver, "--resolution", "720x1280",
                    "--audio-driver", "Dummy", "--", "--frames=" + std::to_string(frames), "--view=" + view,
                    "--msaa=" + samples},
                   {{"DISPLAY", xvfb.display()}, {"LP_NUM_THREADS", kThreads}});
    Run run = ParseRun(r.output);
    if (!run.ok()) std::fprintf(stderr, "godot3 (%s) failed:\n%s\n", driver, r.output.c_str());
    return run;
}

// The program's path from PATH ("" when it is not there).
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        std::size_t end = std::min(dirs.find(':', at), dirs.size());
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, end - at)) / program;
        if (std::filesystem::exists(candidate)) return candidate.string();
        at = end + 1;
    }
    return {};
}

void PrintFloor(const char* name, const Run& run) {
    std::printf("  %-34s mean %7.2f ms   p95 %7.2f ms\n", name, run.mean, run.p95);
}

double Share(double part, const Run& run) {
    return run.mean > 0 ? 100.0 * part / run.mean : 0.0;
}

// What one round measured: the floor, every scene and the peer's drivers, one run each and one after the
// other, so that a machine whose speed drifts over minutes slows them alike and the ratios within a round
// stay fair.
const char* const kPeerDrivers[] = {"GLES2", "GLES3"};

struct Round {
    Run clear, quad;
    std::vector<Run> scenes;
    // Per scene, one run per driver in kPeerDrivers; empty for scenes the peer does not match and
    // without godot3.
    std::vector<std::vector<Run>> peers;
};

Round MeasureRound(const XvfbSession& xvfb, const std::filesystem::path& dir,
                   const std::vector<Scene>& scenes, const std::string& godot, int frames) {
    Round round;
    round.clear = RunFloor(xvfb, "clear", frames);
    round.quad = RunFloor(xvfb, "quad", frames);
    for (const Scene& scene : scenes) round.scenes.push_back(RunGame(xvfb, dir, scene, frames));
    round.peers.resize(scenes.size());
    for (std::size_t s = 0; s < scenes.size() && !godot.empty(); ++s)
        if (scenes[s].peerMatches)
            for (const char* driver : kPeerDrivers)
                round.peers[s].push_back(RunPeer(xvfb, godot, driver, round.scenes[s], frames));
    return round;
}

// The median over the rounds of a ratio taken within each round (rounds where either run failed left out):
// the part's mean (or another of its figures) over the whole's mean.
template <typename Part, typename Whole>
double MedianRatio(const std::vector<Round>& rounds, Part part, Whole whole,
                   double Run::*figure = &Run::mean) {
    std::vector<double> ratios;
    for (const Round& round : rounds) {
        const Run& a = part(round);
        const Run& b = whole(round);
        if (a.ok() && b.ok()) ratios.push_back(a.*figure / b.mean);
    }
    return Median(ratios);
}

// "mean <= 1.8: met", with the 95th percentile's aim when the scene has one.
std::string Aim(const Scene& scene, double quads, double p95Quads) {
    char text[96];
    const bool met = quads <= scene.aimMean && (scene.aimP95 <= 0.0 || p95Quads <= scene.aimP95);
    if (scene.aimP95 > 0.0)
        std::snprintf(text, sizeof text, "mean <= %.1f, p95 <= %.1f: %s", scene.aimMean, scene.aimP95,
                      met ? "met" : "NOT met");
    else
        std::snprintf(text, sizeof text, "mean <= %.1f: %s", scene.aimMean, met ? "met" : "NOT met");
    return text;
}

template <typename Pick>
Run MedianOf(const std::vector<Round>& rounds, Pick pick) {
    std::vector<Run> runs;
    runs.reserve(rounds.size());
    for (const Round& round : rounds) runs.push_back(pick(round));
    return MedianRun(runs);
}

// The peer's runs beside scene `s`, one line per driver: what it drew, its frame time and Godot / ours.
void PrintPeers(const std::vector<Round>& rounds, std::size_t s) {
    const auto scene = [s](const Round& r) -> const Run& { return r.scenes[s]; };
    const Run game = MedianOf(rounds, scene);
    std::string samples = game.viewSamples > 1
                              ? std::to_string(static_cast<int>(game.viewSamples)) + " samples"
                              : std::string("no multisampling");
    if (game.viewSamples > 1 && game.viewSamplesAsked > 1 && game.viewSamplesAsked != game.viewSamples)
        samples += ", the driver's for " + std::to_string(static_cast<int>(game.viewSamplesAsked)) + " asked";
    for (std::size_t d = 0; d < rounds.front().peers[s].size(); ++d) {
        const auto peer = [s, d](const Round& r) -> const Run& { return r.peers[s][d]; };
        const Run run = MedianOf(rounds, peer);
        const std::string name = std::string("  peer, Godot ") + kPeerDrivers[d];
        if (!run.ok()) {
            std::printf("%-20s did not run\n", name.c_str());
            continue;
        }
        std::printf("%-20s %6.0f %9.0f %9.2f %9.2f   Godot / ours %5.2f  (3D view %.0f x %.0f, %s)\n",
                    name.c_str(), run.drawCalls, run.triangles, run.mean, run.p95,
                    MedianRatio(rounds, peer, scene), game.viewWidth, game.viewHeight, samples.c_str());
    }
}

// Mesa keeps the programs it has compiled in a disk cache. Each program of the cold start gets a cache folder
// of its own, the same way: "warm" (filled by one unmeasured run first, as at every start but the very first)
// or "cold" (emptied before every run, as at the first start after installing).
struct StartMeasure {
    std::vector<double> game, bare, ratios, own;
};

ProcessResult RunToFirstFrame(const std::vector<std::string>& args, const XvfbSession& xvfb,
                              const std::filesystem::path& cache) {
    // The rasteriser keeps its own thread count here, as when the goal for this figure was set.
    return RunProcess(args,
                      {{"DISPLAY", xvfb.display()},
                       {"SDL_AUDIODRIVER", "dummy"},
                       {"MESA_SHADER_CACHE_DIR", cache.string()}},
                      "first-frame");
}

// The game and the bare program in turn, each to its "first-frame" line; the ratio is the median of the
// ratios of each pair, so that a machine whose load changes slows both alike.
StartMeasure MeasureStarts(const XvfbSession& xvfb, const std::filesystem::path& dir, int runs, bool cold) {
    const std::vector<std::string> gameArgs = {
        kBin + "/genosprint",     "--window",    "720x1280", "--frames", "2", "--data",
        (dir / "start").string(), "--benchmark", "--quiet"};
    const std::vector<std::string> bareArgs = {kBin + "/desktop_bare_clear", "2"};
    const std::filesystem::path gameCache = dir / "cache-game", bareCache = dir / "cache-bare";
    for (const auto& cache : {gameCache, bareCache}) std::filesystem::remove_all(cache);
    if (!cold) {
        RunToFirstFrame(gameArgs, xvfb, gameCache);
        RunToFirstFrame(bareArgs, xvfb, bareCache);
    }
    StartMeasure m;
    for (int i = 0; i < runs; ++i) {
        std::filesystem::remove_all(dir / "start");
        if (cold)
            for (const auto& cache : {gameCache, bareCache}) std::filesystem::remove_all(cache);
        ProcessResult g = RunToFirstFrame(gameArgs, xvfb, gameCache);
        ProcessResult b = RunToFirstFrame(bareArgs, xvfb, bareCache);
        if (g.secondsToMarker < 0 || b.secondsToMarker < 0) continue;
        m.game.push_back(g.secondsToMarker * 1000.0);
        m.bare.push_back(b.secondsToMarker * 1000.0);
        m.ratios.push_back(g.secondsToMarker / b.secondsToMarker);
        // The game's own part: from its window and context being made to the first frame on screen.
        const double first = Number(g.output, "first_frame_s"), window = Number(g.output, "window_s");
        if (first > 0 && window > 0) m.own.push_back((first - window) * 1000.0);
    }
    return m;
}

constexpr double kStartAim = 1.2;  // the most the game's cold start may take, in bare programs

void PrintStarts(const char* title, const StartMeasure& m, bool withAim) {
    const double ratio = Median(m.ratios);
    std::printf("  %s\n", title);
    std::printf("    genosprint (boot scene, first interactive frame): %8.1f ms\n", Median(m.game));
    std::printf("      of which after its window and context were made: %6.1f ms\n", Median(m.own));
    std::printf("    bare SDL2 + OpenGL clear:                         %8.1f ms\n", Median(m.bare));
    std::printf("    ratio (median of the pairs' ratios):              %8.2f", ratio);
    if (withAim)
        std::printf("  ratio <= %.1f: %s", kStartAim, ratio > 0 && ratio <= kStartAim ? "met" : "NOT met");
    std::printf("\n");
}

void MeasureStart(const XvfbSession& xvfb, const std::filesystem::path& dir, int runs) {
    std::printf("\ncold start to the first frame on screen (median of %d, run in turn)\n", runs);
    PrintStarts(
        "Mesa's shader cache warm (every start but the first):", MeasureStarts(xvfb, dir, runs, false), true);
    PrintStarts("Mesa's shader cache empty (the first start after installing):",
                MeasureStarts(xvfb, dir, runs, true), false);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each section shows as soon as it is measured
    // "--start [runs]": the cold start alone.
    const bool startOnly = argc > 1 && std::string(argv[1]) == "--start";
    const int frames = argc > 1 && !startOnly ? std::max(10, std::atoi(argv[1])) : 600;
    const int roundCount = argc > 2 && !startOnly ? std::max(1, std::atoi(argv[2])) : 3;
    const int startArg = startOnly ? 2 : 3;
    const int startRuns = argc > startArg ? std::max(1, std::atoi(argv[startArg])) : 5;
    XvfbSession xvfb;
    if (!xvfb.running()) {
        std::fprintf(stderr, "desktop_bench: %s\n", xvfb.error().c_str());
        return 1;
    }
    const auto dir =
        std::filesystem::temp_directory_path() / ("gs_desktop_bench_" + xvfb.display().substr(1));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (startOnly) {
        MeasureStart(xvfb, dir, startRuns);
        std::filesystem::remove_all(dir);
        return 0;
    }

    std::printf(
        "desktop_bench on %s, Mesa llvmpipe, LP_NUM_THREADS=%s, window 720 x 1280, %d frames per run, "
        "median of %d rounds (each round runs the floor, the scenes and the peer in turn; ratios are taken "
        "within a round)\n\n",
        xvfb.display().c_str(), kThreads, frames, roundCount);
    const std::vector<Scene> scenes = Scenes();
    const std::string godot = FindOnPath("godot3");
    std::vector<Round> rounds;
    rounds.reserve(static_cast<std::size_t>(roundCount));
    for (int i = 0; i < roundCount; ++i) rounds.push_back(MeasureRound(xvfb, dir, scenes, godot, frames));

    const auto clear = [](const Round& r) -> const Run& { return r.clear; };
    const auto quad = [](const Round& r) -> const Run& { return r.quad; };
    std::printf("floor of this machine\n");
    PrintFloor("clear + present", MedianOf(rounds, clear));
    PrintFloor("one full-screen textured quad", MedianOf(rounds, quad));

    std::printf(
        "\nscenes; under each lab row the peer, Godot 3 (bench/godot, built like the lab: three dinosaurs of "
        "primitives, see-through glass, shadows and ring, the lab's interface), at that row's 3D view size "
        "and multisampling\n");
    if (godot.empty()) std::printf("  (peer skipped: godot3 is not installed, scripts/deps.sh bench)\n");
    std::printf(
        "(as on a mid-range phone unless named high-end; aims in floor quads)\n%-20s %6s %9s %9s %9s %7s %8s "
        "%7s %8s %7s %7s  %s\n",
        "scene", "draws", "triangles", "mean ms", "p95 ms", "draw %", "present %", "logic %", "x clear",
        "x quad", "p95 xq", "aim");
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        const auto scene = [s](const Round& r) -> const Run& { return r.scenes[s]; };
        const Run run = MedianOf(rounds, scene);
        if (!run.ok()) return 1;
        const double quads = MedianRatio(rounds, scene, quad);
        const double p95Quads = MedianRatio(rounds, scene, quad, &Run::p95);
        std::printf("%-20s %6.0f %9.0f %9.2f %9.2f %6.0f%% %8.0f%% %6.0f%% %8.1f %7.2f %7.2f  %s\n",
                    scenes[s].name, run.drawCalls, run.triangles, run.mean, run.p95, Share(run.draw, run),
                    Share(run.present, run), Share(run.logic, run), MedianRatio(rounds, scene, clear), quads,
                    p95Quads, Aim(scenes[s], quads, p95Quads).c_str());
        PrintPeers(rounds, s);
    }

    MeasureStart(xvfb, dir, startRuns);
    std::filesystem::remove_all(dir);
    return 0;
}
