#include "desktop/GameHost.h"

#include <SDL.h>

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

constexpr float kFixedStep = 1.0f / 60.0f;
// A stall (a dragged window, a slow disk) never turns into one giant step of game time.
constexpr float kMaxFrameSeconds = 0.1f;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

std::string ShotPath(const std::string& screenshot, int frame) {
    std::filesystem::path p(screenshot);
    std::string stem = p.has_extension() ? (p.parent_path() / p.stem()).string() : screenshot;
    return stem + "-" + std::to_string(frame) + ".png";
}

struct FrameStats {
    std::vector<float> frameMs;
    double firstFrameSeconds = -1.0;  // process start to the first frame on screen
};

void PrintBenchmark(const FrameStats& stats) {
    if (stats.frameMs.empty()) return;
    std::vector<float> sorted = stats.frameMs;
    std::sort(sorted.begin(), sorted.end());
    double total = 0.0;
    for (float ms : stats.frameMs) total += ms;
    const double mean = total / static_cast<double>(stats.frameMs.size());
    auto pct = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * (sorted.size() - 1)))];
    };
    std::printf(
        "benchmark frames=%zu mean_ms=%.3f p50_ms=%.3f p95_ms=%.3f max_ms=%.3f fps=%.1f first_frame_s=%.3f\n",
        stats.frameMs.size(), mean, pct(0.5), pct(0.95), sorted.back(), 1000.0 / mean,
        stats.firstFrameSeconds);
}

void PrintSummary(const Options& options, const DialogOverlay& dialog, const AdScreen& ads,
                  const HeadlessSdks& sdks, std::int64_t frames, bool windowed) {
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
                sdks.social.events().size(), sdks.gameAnalytics.events().size(),
                sdks.deviceAnalytics.events().size());
    std::printf("  sounds played:    %zu\n", windowed ? std::size_t(0) : Audio::recorder().plays().size());
    std::printf("  save file:        %s%s\n", savePath.c_str(),
                FileSystem::Exists(savePath) ? "" : " (not written)");
    std::fflush(stdout);
}

// The game's screenshot aid writes through the capture the window provides (none headless).
template <typename Tool = StandardAssets::SA_Screenshots, typename Capture>
void ConnectScreenCapture(Capture capture) {
    if constexpr (requires { Tool::captureScreen = capture; }) Tool::captureScreen = capture;
}

bool LoadScript(const std::string& path, ScriptedInput& script) {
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
    if (!windowed && !options.screenshot.empty()) {
        Log::Error("--screenshot needs a window; leave out --headless (use Xvfb without a display)");
        return 2;
    }

    if (!UseResourceFolder(options.resourceDir)) return 6;
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                               : options.dataDir);
    Random::InitState(options.seed ? *options.seed : static_cast<std::uint64_t>(std::time(nullptr)));

    // The window comes first: the game sees its real size from its first frame.
    std::unique_ptr<SdlWindow> window;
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
        window->DrawableSize(w, h);
        Screen::SetSize(w, h);
    }

    Engine engine;
    HeadlessSdks sdks(engine);
    AnalyticsEventFile events;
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
    if (windowed && audio.Open()) Audio::SetOut(&audio);

    ScriptedInput script;
    if (!options.inputFile.empty() && !LoadScript(options.inputFile, script)) return 5;
    std::unique_ptr<SdlInput> live;
    OverlayInput input(dialog, adScreen);
    if (!options.inputFile.empty())
        input.SetSource(&script);
    else if (windowed)
        input.SetSource((live = std::make_unique<SdlInput>(window->handle())).get());
    engine.SetInputSource(&input);
    if (renderer) renderer->SetOverlay(&input);

    if (renderer) {
        ConnectScreenCapture([&renderer](const std::string& path) {
            RgbaImage image;
            if (!renderer->Capture(image)) return FileResult::Failure("no frame drawn yet");
            std::string error;
            if (!WritePngFile(path, image, &error)) return FileResult::Failure(error);
            Log::Info("Screenshot: " + path);
            return FileResult{};
        });
    }

    GenoSprint::SetDevelopmentKeys(options.developmentKeys);
    GenoSprint::RegisterScenes();
    engine.LoadSceneNow(GenoSprint::kBootScene);

    RenderPipeline pipeline;
    HeadlessRenderer nothing;
    FrameStats stats;
    if (options.benchmark)
        stats.frameMs.reserve(options.frames > 0 ? static_cast<std::size_t>(options.frames) : 4096);
    const bool fixed = options.UsesFixedStep();
    auto last = Clock::now();
    std::int64_t frame = 0;
    int shownScene = SceneManager::activeSceneIndex();
    int exitCode = 0;
    bool running = true;
    while (running && (options.frames < 0 || frame < options.frames)) {
        const auto frameStart = Clock::now();
        if (window) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT)
                    running = false;
                else if (live)
                    live->Handle(e);
            }
            int w = 0, h = 0;
            window->DrawableSize(w, h);
            if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
            window->SetSwapInterval(QualitySettings::vSyncCount > 0 && !options.benchmark ? 1 : 0);
        }
        float dt = fixed ? kFixedStep : std::min(kMaxFrameSeconds, static_cast<float>(SecondsSince(last)));
        last = Clock::now();
        engine.Step(dt);
        ++frame;
        if (SceneManager::activeSceneIndex() != shownScene) {
            shownScene = SceneManager::activeSceneIndex();
            Log::Info("Scene: " + std::to_string(shownScene) + " (" + SceneManager::GetActiveScene().name() +
                      ") from frame " + std::to_string(frame));
        }
        if (renderer) {
            pipeline.Render(*renderer);
            window->Swap();
            if (stats.firstFrameSeconds < 0.0) {
                stats.firstFrameSeconds = SecondsSince(processStart);
                // The benchmark driver times process start to this line.
                if (options.benchmark) std::printf("first-frame\n"), std::fflush(stdout);
            }
            for (int shot : options.shotFrames) {
                if (shot != frame) continue;
                RgbaImage image;
                if (renderer->Capture(image)) WritePngFile(ShotPath(options.screenshot, shot), image);
            }
        } else {
            pipeline.Render(nothing);
        }
        if (Application::quitRequested()) running = false;
        if (options.benchmark) stats.frameMs.push_back(static_cast<float>(SecondsSince(frameStart) * 1000.0));
        // Without vertical sync, hold the requested frame rate (a scripted or benchmark run goes flat out).
        if (window && !fixed && !options.benchmark && QualitySettings::vSyncCount <= 0) {
            int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
            double wait = 1.0 / fps - SecondsSince(frameStart);
            if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }

    if (renderer && !options.screenshot.empty()) {
        RgbaImage image;
        std::string error;
        if (!renderer->Capture(image) || !WritePngFile(options.screenshot, image, &error)) {
            Log::Error("Screenshot: cannot write " + options.screenshot +
                       (error.empty() ? "" : ": " + error));
            exitCode = 6;
        }
    }
    if (options.benchmark) PrintBenchmark(stats);
    PrintSummary(options, dialog, adScreen, sdks, frame, windowed);

    ConnectScreenCapture(nullptr);
    Audio::SetOut(nullptr);
    Application::SetBrowser(nullptr);
    sdks.ads.SetOverlay(nullptr);
    engine.SetInputSource(nullptr);
    return exitCode;
}

}  // namespace engine::desktop
