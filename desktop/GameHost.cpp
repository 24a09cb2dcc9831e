/*
 * Hosts the game on a desktop, in a window or headless. RunGame prepares resources, data folder,
 * seed, window, SDKs and input, then repeats one engine step and one render per frame until a quit
 * or the frame limit. Within a frame the order is events, step, draw, screenshots, swap,
 * measurement. The browser, audio output, ad overlay and input source are locals lent to other
 * objects by address, so the lines after the loop take them back. Each kind of failure has its
 * exit code.
 */
#include "desktop/GameHost.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/Scenes.h"
#include "core/screens/SA_Screenshots.h"
#include "desktop/Overlays.h"
#include "desktop/Png.h"
#include "desktop/SdlAudioOut.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlWindow.h"
#include "desktop/SystemBrowser.h"
#include "gl/GlProgram.h"
#include "gl/GlRenderer.h"
#include "platform/audio/AudioOut.h"
#include "platform/content/ResourceFinder.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/math/Random.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RendererBackend.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/Sdk.h"

namespace engine::desktop {

namespace {

// With this step, game time depends on the frame count alone: 600 frames are 10 seconds, however
// fast they run.
constexpr float kFixedStep = 1.0f / 60.0f;
// A stall (a dragged window, a slow disk) never turns into one giant step of game time.
constexpr float kMaxFrameSeconds = 0.1f;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// Puts the frame number before the extension: out/shot.png at frame 120 becomes out/shot-120.png.
// A name without an extension is used whole, and the result ends in .png either way.
std::string ShotPath(const std::string& screenshot, int frame) {
    std::filesystem::path p(screenshot);
    std::string stem = p.has_extension() ? (p.parent_path() / p.stem()).string() : screenshot;
    return stem + "-" + std::to_string(frame) + ".png";
}

// The four lists grow together, one entry per measured frame, so the length of frameMs also serves
// as the divisor for the processor time. Without a renderer the draw and present entries are 0.
struct FrameStats {
    std::vector<float> frameMs;
    std::vector<float> logicMs;    // input and the engine step
    std::vector<float> drawMs;     // the render pipeline until the GPU has finished the frame
    std::vector<float> presentMs;  // the swap to the window
    double cpuSeconds = 0.0;       // processor time of every thread of the process over the measured frames
    int drawCalls = 0;             // of the last measured frame
    std::int64_t triangles = 0;
    double firstFrameSeconds = -1.0;  // process start to the first frame on screen
};

// Processor time of the whole process (the rasteriser's threads included), user and system.
double ProcessCpuSeconds() {
    // Zeroed first, so a failing getrusage reports no time instead of stray values.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Sums in double, so long runs do not lose the small float samples; an empty list gives 0.
double Mean(const std::vector<float>& values) {
    double total = 0.0;
    for (float v : values) total += v;
    return values.empty() ? 0.0 : total / static_cast<double>(values.size());
}

void PrintBenchmark(const FrameStats& stats) {
    // A run that ends before its first measured frame has nothing to sort, and sorted.back() needs
    // an element.
    if (stats.frameMs.empty()) return;
    std::vector<float> sorted = stats.frameMs;
    std::sort(sorted.begin(), sorted.end());
    const double mean = Mean(stats.frameMs);
    // Picks an existing sample and rounds the index down: with 100 frames, 0.95 * 99 = 94.05
    // selects index 94, the 95th smallest. The min keeps the index inside the list.
    auto pct = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * (sorted.size() - 1)))];
    };
    // The fps value comes from the mean frame time, not from a mean of per-frame rates. cpu_ms
    // adds up all threads, so it can exceed mean_ms.
    std::printf(
        "benchmark frames=%zu mean_ms=%.3f p50_ms=%.3f p95_ms=%.3f max_ms=%.3f fps=%.1f logic_ms=%.3f "
        "draw_ms=%.3f present_ms=%.3f cpu_ms=%.3f draw_calls=%d triangles=%lld first_frame_s=%.3f\n",
        stats.frameMs.size(), mean, pct(0.5), pct(0.95), sorted.back(), 1000.0 / mean, Mean(stats.logicMs),
        Mean(stats.drawMs), Mean(stats.presentMs),
        stats.cpuSeconds * 1000.0 / static_cast<double>(stats.frameMs.size()), stats.drawCalls, static_cast<long long>(stats.triangles),
        stats.firstFrameSeconds);
}

void PrintSummary(const Options& options, const DialogOverlay& dialog, const AdScreen& ads,
                  const HeadlessSdks& sdks, std::int64_t frames, bool windowed) {
    // Silences just this summary; the benchmark line is printed by its own function.
    if (options.quiet) return;
    const std::string savePath = Application::persistentDataPath() + "/data.dat";
    std::printf("GenoSprint %s run: %lld frames, %.1f s of game time\n", windowed ? "windowed" : "headless",
                static_cast<long long>(frames), static_cast<double>(Time::time()));
    std::printf("  scene now:        %d (%s)\n", SceneManager::activeSceneIndex(),
                SceneManager::GetActiveScene().name().c_str());
    std::printf("  consent dialog:   shown %d time(s)%s\n", dialog.shownCount(),
                dialog.isShowing() ? ", still open (answer it with a tap or --input)" : "");
    std::printf("  ads shown:        %d\n", ads.shownCount());
    std::printf("  analytics events: %zu (social) + %zu (game analytics) + %zu (device analytics)\n",
                sdks.social.recordedCount(), sdks.gameAnalytics.recordedCount(),
                sdks.deviceAnalytics.recordedCount());
    // The recorder is consulted in headless runs alone; a windowed run prints 0.
    std::printf("  sounds played:    %zu\n", windowed ? std::size_t(0) : Audio::recorder().plays().size());
    std::printf("  save file:        %s%s\n", savePath.c_str(),
                FileSystem::Exists(savePath) ? "" : " (not written)");
    std::fflush(stdout);
}

// The game's screenshot aid writes through the capture the window provides (none headless).
template <typename Tool = StandardAssets::SA_Screenshots, typename Capture>
void ConnectScreenCapture(Capture capture) {
    // Tool is a template parameter so that the requires test can fail quietly: if the class has no
    // captureScreen that accepts this value, the whole call compiles to nothing.
    if constexpr (requires { Tool::captureScreen = capture; }) Tool::captureScreen = capture;
}

// Reads the frame just drawn (not yet shown) into each file asked for.
void WriteShots(gl::GlRenderer& renderer, std::vector<std::string>& paths) {
    RgbaImage image;
    // One capture serves every path in the list, since they all ask for the same frame.
    const bool drawn = renderer.Capture(image);
    for (const std::string& path : paths) {
        std::string error = drawn ? "" : "no frame drawn";
        if (drawn && WritePngFile(path, image, &error))
            Log::Info("Screenshot: " + path);
        else
            Log::Warning("Screenshot: cannot write " + path + ": " + error);
    }
    // Cleared after failures too, so a path that cannot be written is reported once and not tried
    // again on each frame.
    paths.clear();
}

bool LoadScript(const std::string& path, ScriptedInput& script) {
    // Reads at most 4 MiB; any status but Ok ends the attempt, with the reader's own message added
    // when it has one.
    auto read = FileSystem::ReadAll(path, 4 * 1024 * 1024);
    if (read.status != FileSystem::ReadStatus::Ok) {
        Log::Error("Input: cannot read " + path + (read.error.empty() ? "" : ": " + read.error));
        return false;
    }
    std::string error;
    if (!script.Parse(std::string(read.bytes.begin(), read.bytes.end()), &error)) {
        Log::Error("Input: " + path + ": " + error);
        return false;
    }
    return true;
}

// Every resource folder of the game holds its DNA catalogue.
constexpr const char* kResourceMarker = "lab/dna.json";

bool UseResourceFolder(const std::string& chosen) {
    // A folder counts as the game's when it holds the marker file; the chosen folder goes in as a
    // candidate for the search.
    const FoundPath found =
        ResourceFinder::FindResources(ResourceFinder::FromEnvironment(chosen, kResourceMarker));
    if (!found.found()) {
        Log::Error("Resources: " + ResourceFinder::NotFoundMessage(found));
        return false;
    }
    Resources::SetRoot(found.path);
    Log::Info("Resources: " + found.path);
    return true;
}

}  // namespace

// Creates the parent folder when the path names one, then writes the encoded image. The error text
// is set on failure alone and may be null for callers that need just the result.
bool WritePngFile(const std::string& path, const RgbaImage& image, std::string* error) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) FileSystem::CreateDirectories(p.parent_path().string());
    std::vector<std::uint8_t> png = EncodePng(image);
    FileResult written = FileSystem::WriteAtomically(path, png);
    if (!written && error) *error = written.error;
    return static_cast<bool>(written);
}

int RunGame(const Options& options) {
    const auto processStart = Clock::now();
    const bool windowed = !options.headless;
    // Screenshots are read back from the renderer, which a headless run does not create.
    if (!windowed && !options.screenshot.empty()) {
        Log::Error("--screenshot needs a window; leave out --headless (use Xvfb without a display)");
        return 2;
    }

    if (!UseResourceFolder(options.resourceDir)) return 6;
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                               : options.dataDir);
    // Simulating a phone's memory also turns the platform into Android, so code that asks for it,
    // such as SA::Hide::IsHapticAvailable, takes its phone path.
    if (options.phoneMemoryMb > 0) {
        Application::SetPlatform(RuntimePlatform::Android);
        SystemInfo::SetSystemMemorySize(options.phoneMemoryMb);
    }
    // A given seed makes the random sequence repeatable. Otherwise the clock's whole seconds are
    // used, so two runs started within the same second share a seed.
    Random::InitState(options.seed ? *options.seed : static_cast<std::uint64_t>(std::time(nullptr)));

    // The window comes first: the game sees its real size from its first frame.
    std::unique_ptr<SdlWindow> window;
    // Declared after the window, so it is destroyed before it.
    std::unique_ptr<gl::GlRenderer> renderer;
    if (windowed) {
        window = std::make_unique<SdlWindow>();
        std::string error;
        if (!window->Open("GenoSprint", options.windowWidth, options.windowHeight, error)) {
            Log::Error("Window: " + error + "; run with --headless where there is no display");
            return 3;
        }
        renderer = std::make_unique<gl::GlRenderer>();
        if (!renderer->Init()) return 4;
        int w = 0, h = 0;
        // The drawable size is in pixels and can differ from the requested window size on a
        // high-density display.
        window->DrawableSize(w, h);
        Screen::SetSize(w, h);
    }

    Engine engine;
    HeadlessSdks sdks(engine);
    sdks.KeepNoEvents();
    AnalyticsEventFile events;
    // If the event file cannot be opened, the run goes on without one.
    if (!options.eventsFile.empty() && events.Open(options.eventsFile, AnalyticsEventFile::Mode::Truncate))
        sdks.SetEventFile(&events);

    DialogOverlay dialog;
    Sdk::Install(static_cast<NativeDialog*>(&dialog));
    AdScreen adScreen(sdks.ads);
    sdks.ads.settings().closesAtEnd = false;  // the player closes an ad that has run its length
    sdks.ads.SetOverlay(&adScreen);

    SystemBrowser browser;
    if (windowed) Application::SetBrowser(&browser);
    SdlAudioOut audio;
    // A failed audio start is not fatal either: no output is set and the game runs on.
    if (windowed && audio.Open()) Audio::SetOut(&audio);

    ScriptedInput script;
    if (!options.inputFile.empty() && !LoadScript(options.inputFile, script)) return 5;
    std::unique_ptr<SdlInput> live;
    OverlayInput input(dialog, adScreen);
    // A script wins over live input even with a window. The live pointer then stays null, and the
    // event loop below drops everything but a quit.
    if (!options.inputFile.empty())
        input.SetSource(&script);
    else if (windowed)
        input.SetSource((live = std::make_unique<SdlInput>(window->handle())).get());
    // The same object is input source and renderer overlay, which ties what the dialog and ad
    // screen draw to the taps they receive.
    engine.SetInputSource(&input);
    if (renderer) renderer->SetOverlay(&input);

    // The frame goes straight to the window, so a screenshot asked for during a step is read back after
    // the next frame is drawn and before it is shown.
    std::vector<std::string> pendingShots;
    if (renderer)
        ConnectScreenCapture([&pendingShots](const std::string& path) {
            // The request is just queued, so the caller gets a default result at once; whether the
            // file was written shows up later in the log from WriteShots. The lambda holds
            // pendingShots by reference and must be disconnected before that vector goes.
            pendingShots.push_back(path);
            return FileResult{};
        });

    GenoSprint::SetDevelopmentKeys(options.developmentKeys);
    // Scenes have to be registered before the boot scene can be loaded by its index.
    GenoSprint::RegisterScenes();
    engine.LoadSceneNow(GenoSprint::kBootScene);

    RenderPipeline pipeline;
    HeadlessRenderer nothing;
    FrameStats stats;
    if (options.benchmark) {
        // Space is reserved up front so that growing the lists does not disturb the frames being
        // measured; 4096 covers the start of an open-ended run.
        const std::size_t expected = options.frames > 0 ? static_cast<std::size_t>(options.frames) : 4096;
        for (auto* list : {&stats.frameMs, &stats.logicMs, &stats.drawMs, &stats.presentMs})
            list->reserve(expected);
    }
    const bool fixed = options.UsesFixedStep();
    auto last = Clock::now();
    std::int64_t frame = 0;
    int shownScene = SceneManager::activeSceneIndex();
    int exitCode = 0;
    bool running = true;
    // A negative frame limit means no limit, while 0 skips the loop altogether.
    while (running && (options.frames < 0 || frame < options.frames)) {
        const auto frameStart = Clock::now();
        const double cpuAtStart = options.benchmark ? ProcessCpuSeconds() : 0.0;
        if (window) {
            SDL_Event e;
            // Empties the whole queue each frame. A quit clears running, but the current frame is
            // still stepped, drawn and shown.
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT)
                    running = false;
                else if (live)
                    live->Handle(e);
            }
            int w = 0, h = 0;
            window->DrawableSize(w, h);
            // Applied before the step, so the game already sees a resized window in this frame.
            if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
            // A benchmark turns vertical sync off, otherwise the swap would wait for the display
            // and hide the real frame time.
            window->SetSwapInterval(QualitySettings::vSyncCount > 0 && !options.benchmark ? 1 : 0);
        }
        // Measured from the same point of the previous pass, so drawing, swapping and sleeping all
        // count. A stall of 2 seconds still advances the game by 0.1.
        float dt = fixed ? kFixedStep : std::min(kMaxFrameSeconds, static_cast<float>(SecondsSince(last)));
        last = Clock::now();
        engine.Step(dt);
        // Counted before drawing, so the checks below number frames from 1.
        ++frame;
        const double logicSeconds = SecondsSince(frameStart);
        if (SceneManager::activeSceneIndex() != shownScene) {
            shownScene = SceneManager::activeSceneIndex();
            Log::Info("Scene: " + std::to_string(shownScene) + " (" + SceneManager::GetActiveScene().name() +
                      ") from frame " + std::to_string(frame));
        }
        // The first benchmarkFrom frames are left out as warm-up: with 60 of 300, frames 61 to 300
        // are measured.
        const bool measured = options.benchmark && frame > options.benchmarkFrom;
        double drawSeconds = 0.0, presentSeconds = 0.0;
        if (renderer) {
            pipeline.Render(*renderer);
            // Measured frames wait for the rasteriser here, so drawing and presenting are told apart.
            if (measured) renderer->Finish();
            // Taken before the screenshots are written, so their cost lands in the frame total but
            // in neither the draw nor the present time.
            drawSeconds = SecondsSince(frameStart) - logicSeconds;
            for (int shot : options.shotFrames)
                if (shot == frame) pendingShots.push_back(ShotPath(options.screenshot, shot));
            // Must come before the swap, after which the back buffer's content is no longer
            // defined.
            if (!pendingShots.empty()) WriteShots(*renderer, pendingShots);
            const auto presentStart = Clock::now();
            window->Swap();
            presentSeconds = SecondsSince(presentStart);
            // The initial -1 marks that no frame has been shown yet, so this runs once.
            if (stats.firstFrameSeconds < 0.0) {
                stats.firstFrameSeconds = SecondsSince(processStart);
                // The benchmark driver times process start to this line.
                if (options.benchmark) std::printf("first-frame\n"), std::fflush(stdout);
            }
        } else {
            // The pipeline's own work still runs headless, against a renderer without a window.
            pipeline.Render(nothing);
        }
        // Checked after the render, so the frame in which the game asks to quit is still shown.
        if (Application::quitRequested()) running = false;
        if (measured) {
            stats.frameMs.push_back(static_cast<float>(SecondsSince(frameStart) * 1000.0));
            stats.logicMs.push_back(static_cast<float>(logicSeconds * 1000.0));
            stats.drawMs.push_back(static_cast<float>(drawSeconds * 1000.0));
            stats.presentMs.push_back(static_cast<float>(presentSeconds * 1000.0));
            stats.cpuSeconds += ProcessCpuSeconds() - cpuAtStart;
            if (renderer) {
                // Overwritten each time, so the last measured frame remains.
                stats.drawCalls = renderer->drawCalls();
                stats.triangles = renderer->triangles();
            }
        }
        // Without vertical sync, hold the requested frame rate (a scripted or benchmark run goes flat out).
        if (window && !fixed && !options.benchmark && QualitySettings::vSyncCount <= 0) {
            // A target of zero or less falls back to 60.
            int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
            // Sleeps for the rest of the frame's budget: at 60 fps a frame that took 10 ms waits
            // about 6.7 ms. Remainders of half a millisecond or less are skipped.
            double wait = 1.0 / fps - SecondsSince(frameStart);
            if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }

    if (renderer && !options.screenshot.empty()) {
        // The last frame is drawn once more (the state has not moved since) and read back.
        pipeline.Render(*renderer);
        RgbaImage image;
        std::string error;
        // A failed capture skips the write and leaves the error empty, so the message then carries
        // no detail.
        if (!renderer->Capture(image) || !WritePngFile(options.screenshot, image, &error)) {
            Log::Error("Screenshot: cannot write " + options.screenshot +
                       (error.empty() ? "" : ": " + error));
            // Sets the code without returning, so the reports and the disconnecting below still
            // happen.
            exitCode = 6;
        }
    }
    if (options.benchmark) PrintBenchmark(stats);
    PrintSummary(options, dialog, adScreen, sdks, frame, windowed);

    // Drops the lambda that refers to pendingShots, a local of this function.
    ConnectScreenCapture(nullptr);
    Audio::SetOut(nullptr);
    Application::SetBrowser(nullptr);
    sdks.ads.SetOverlay(nullptr);
    engine.SetInputSource(nullptr);
    return exitCode;
}

}  // namespace engine::desktop
