#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::desktop {

struct Options {
    bool headless = false;
    bool help = false;
    bool fixedStep = false;       // every frame advances 1/60 s whatever the wall clock says
    int frames = -1;              // stop after this many frames (-1: run until the window closes)
    std::string screenshot;       // PNG written after the last frame
    std::vector<int> shotFrames;  // extra PNGs at these frames: <screenshot stem>-<frame>.png
    std::string dataDir;          // persistent data folder ("" : the user's data folder for the game)
    std::string resourceDir;      // the game's resource folder ("" : found beside the program)
    std::string inputFile;        // pointer and key script
    std::string eventsFile;       // analytics events as JSON Lines
    std::string probeFile;        // every 10th frame's screen probe line (app/ScreenProbe.h) as JSON Lines
    std::string audioOut;         // the mixed sound as a WAV file, mixed frame by frame in step with the game
    std::optional<std::uint32_t> seed;
    int windowWidth = 0;  // 0: the reference shape fitted to the desktop
    int windowHeight = 0;
    bool benchmark = false;  // print frame time figures at the end
    int benchmarkFrom = 0;   // frames up to this one are not measured
    int phoneMemoryMb = 0;   // > 0: the device reports itself as an Android phone with this much memory
    bool quiet = false;
    bool verbose = false;          // every log line on standard error too, not only warnings and errors
    bool developmentKeys = false;  // F G H J X Y drive the level flow
    std::string design;            // design keys chosen at start-up: "version=Koala,uiColorDesign=mono"
    std::string course;            // a course file raced at every level and again whenever it changes

    // Fixed step is implied by a scripted run, a frame count and headless mode, so that runs repeat exactly.
    bool UsesFixedStep() const { return fixedStep || headless || frames >= 0 || !inputFile.empty(); }
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace engine::desktop
