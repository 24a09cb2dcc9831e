// desktop_bench: the desktop front end on a virtual display with Mesa's software renderer (llvmpipe).
//   1. Frames per second and frame time of the game at 720 x 1280 with LP_NUM_THREADS=2 and =4 (boot scene,
//      consent accepted by script, then the menu of the game scene).
//   2. Cold start to the first frame on screen, the game beside a bare SDL2 + OpenGL program that only
//   clears.
// Starts and stops its own Xvfb. Usage: desktop_bench [frames (default 600)] [start runs (default 3)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/bench/XvfbSession.h"

using namespace engine::desktop;

namespace {

const std::string kBin = GS_BIN_DIR;

double Median(std::vector<double> v) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string Field(const std::string& output, const std::string& key) {
    auto at = output.find(key + "=");
    if (at == std::string::npos) return "?";
    auto end = output.find_first_of(" \n", at);
    return output.substr(at + key.size() + 1, end - at - key.size() - 1);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
    const int startRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    XvfbSession xvfb;
    if (!xvfb.running()) {
        std::fprintf(stderr, "desktop_bench: %s\n", xvfb.error().c_str());
        return 1;
    }
    const auto dir = std::filesystem::temp_directory_path() / "gs_desktop_bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Consent is accepted on frame 100 (the OK button of the dialog at 720 x 1280).
    std::ofstream(dir / "input.txt") << "frame 100 down 505 506\nframe 102 up 505 506\n";

    std::printf("desktop_bench on %s, Mesa llvmpipe, window 720 x 1280, %d frames per run\n",
                xvfb.display().c_str(), frames);
    std::printf("%-28s %10s %10s %10s %10s %8s\n", "run", "mean ms", "p50 ms", "p95 ms", "max ms", "fps");
    for (const char* threads : {"2", "4"}) {
        std::filesystem::remove_all(dir / "data");
        ProcessResult r = RunProcess(
            {kBin + "/genosprint", "--window", "720x1280", "--frames", std::to_string(frames), "--seed", "1",
             "--data", (dir / "data").string(), "--input", (dir / "input.txt").string(), "--benchmark",
             "--quiet"},
            {{"DISPLAY", xvfb.display()}, {"LP_NUM_THREADS", threads}, {"SDL_AUDIODRIVER", "dummy"}});
        if (r.exitCode != 0) {
            std::fprintf(stderr, "genosprint failed:\n%s\n", r.output.c_str());
            return 1;
        }
        std::printf("%-28s %10s %10s %10s %10s %8s\n",
                    (std::string("game, LP_NUM_THREADS=") + threads).c_str(),
                    Field(r.output, "mean_ms").c_str(), Field(r.output, "p50_ms").c_str(),
                    Field(r.output, "p95_ms").c_str(), Field(r.output, "max_ms").c_str(),
                    Field(r.output, "fps").c_str());
    }

    std::vector<double> game, bare;
    for (int i = 0; i < startRuns; ++i) {
        std::filesystem::remove_all(dir / "start");
        ProcessResult g =
            RunProcess({kBin + "/genosprint", "--window", "720x1280", "--frames", "2", "--data",
                        (dir / "start").string(), "--benchmark", "--quiet"},
                       {{"DISPLAY", xvfb.display()}, {"SDL_AUDIODRIVER", "dummy"}}, "first-frame");
        ProcessResult b =
            RunProcess({kBin + "/desktop_bare_clear", "2"}, {{"DISPLAY", xvfb.display()}}, "first-frame");
        if (g.secondsToMarker >= 0) game.push_back(g.secondsToMarker * 1000.0);
        if (b.secondsToMarker >= 0) bare.push_back(b.secondsToMarker * 1000.0);
    }
    std::printf("\ncold start to the first frame on screen (median of %d)\n", startRuns);
    std::printf("  genosprint (boot scene, first interactive frame): %8.1f ms\n", Median(game));
    std::printf("  bare SDL2 + OpenGL clear:                         %8.1f ms\n", Median(bare));
    std::filesystem::remove_all(dir);
    return 0;
}
