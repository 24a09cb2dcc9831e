#include "desktop/GameHost.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameStartup.h"
#include "app/ScreenProbe.h"
#include "core/screens/SA_Screenshots.h"
#include "desktop/CourseLoop.h"
#include "desktop/Overlays.h"
#include "desktop/Png.h"
#include "desktop/SdlAudioOut.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlWindow.h"
#include "desktop/StartTrace.h"
#include "desktop/SystemBrowser.h"
#include "gl/GlProgram.h"
#include "gl/GlRenderer.h"
#include "platform/audio/AudioOut.h"
#include "platform/audio/WavWriter.h"
#include "platform/content/ResourceFinder.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RendererBackend.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/Sdk.h"
#include "race/EndMechanic.h"

namespace engine::desktop {

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr int kMixChunkFrames = 4096;
constexpr std::int64_t kProbeEvery = 10;  // frames between two lines of --probe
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

struct FrameStats {
    std::vector<float> frameMs;
    std::vector<float> logicMs;    // input and the engine step
    std::vector<float> drawMs;     // the render pipeline until the GPU has finished the frame
    std::vector<float> presentMs;  // the swap to the window
    double cpuSeconds = 0.0;       // processor time of every thread of the process over the measured frames
    int drawCalls = 0;             // of the last measured frame
    std::int64_t triangles = 0;
    gl::GlRenderer::ViewSize view;    // of the last measured frame
    double firstFrameSeconds = -1.0;  // process start to the first frame on screen
    double windowSeconds = -1.0;      // process start to the window and its context made (the rest is ours)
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
    if (stats.frameMs.empty()) return;
    std::vector<float> sorted = stats.frameMs;
    std::sort(sorted.begin(), sorted.end());
    const double mean = Mean(stats.frameMs);
    auto pct = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * (sorted.size() - 1)))];
    };
    std::printf(
        "benchmark frames=%zu mean_ms=%.3f p50_ms=%.3f p95_ms=%.3f max_ms=%.3f fps=%.1f logic_ms=%.3f "
        "draw_ms=%.3f present_ms=%.3f cpu_ms=%.3f draw_calls=%d triangles=%lld view_width=%d view_height=%d "
        "view_samples=%d view_samples_asked=%d first_frame_s=%.3f window_s=%.3f\n",
        stats.frameMs.size(), mean, pct(0.5), pct(0.95), sorted.back(), 1000.0 / mean, Mean(stats.logicMs),
        Mean(stats.drawMs), Mean(stats.presentMs),
        stats.cpuSeconds * 1000.0 / static_cast<double>(stats.frameMs.size()), stats.drawCalls,
        static_cast<long long>(stats.triangles), stats.view.width, stats.view.height, stats.view.samples,
        stats.view.samplesAsked, stats.firstFrameSeconds, stats.windowSeconds);
}

// One line per level the player finished in this run, "level N: place P of R in T s", for the summary.
std::vector<std::string>& PlaceLines() {
    static std::vector<std::string> lines;
    return lines;
}

void RecordPlaces() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    GenoSprint::EndMechanic::onPlayerPlaced.push_back([](const GenoSprint::Placing& p) {
        char line[96];
        std::snprintf(line, sizeof line, "level %d: place %d of %d in %.1f s", static_cast<int>(p.level),
                      p.place, p.runners, static_cast<double>(p.seconds));
        PlaceLines().emplace_back(line);
    });
}

void PrintSummary(const Options& options, const DialogOverlay& dialog, const AdScreen& ads,
                  const HeadlessSdks& sdks, const SdlAudioOut& audio, std::int64_t frames, bool windowed) {
    // A player's session in a window ends quietly; runs that measure something (headless, a frame count,
    // a script) report what happened.
    const bool playersSession = windowed && options.frames < 0 && options.inputFile.empty();
    if (options.quiet || (playersSession && !options.verbose)) return;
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
    // Counted by the mixer, with a sound device or without one (headless, or a window on a machine without
    // one): what started playing, not what was asked for while sound was off.
    std::printf("  sounds played:    %llu (%d distinct cues)%s\n",
                static_cast<unsigned long long>(audio.plays()), audio.distinctSounds(),
                windowed && !audio.open() ? ", no sound device" : "");
    if (audio.distinctSounds() > 0) {
        std::printf("  sounds by cue:   ");
        for (int i = 0; i < std::min(audio.distinctSounds(), PlayTally::kNames); ++i) {
            const std::string_view name = audio.tally().NameAt(i);
            std::printf(" %.*s %llu", static_cast<int>(name.size()), name.data(),
                        static_cast<unsigned long long>(audio.tally().CountOf(name)));
        }
        std::printf("\n");
    }
    std::printf("  save file:        %s%s\n", savePath.c_str(),
                FileSystem::Exists(savePath) ? "" : " (not written)");
    for (const std::string& line : PlaceLines()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The game's screenshot aid writes through the capture the window provides (none headless).
template <typename Tool = StandardAssets::SA_Screenshots, typename Capture>
void ConnectScreenCapture(Capture capture) {
    // Tool is a template parameter so that the requires test can fail quietly: if the class has no
    // captureScreen that accepts this value, the whole call compiles to nothing.
    if constexpr (requires { Tool::captureScreen = capture; }) Tool::captureScreen = capture;
}

// Writes the frame read into one file (none drawn: null) and says what became of it.
void WriteShot(const RgbaImage* image, const std::string& path) {
    std::string error = image ? "" : "no frame drawn";
    if (image && WritePngFile(path, *image, &error))
        Log::Info("Screenshot: " + path);
    else
        Log::Warning("Screenshot: cannot write " + path + ": " + error);
}

// Reads the frame just drawn (not yet shown) into each file asked for.
void WriteShots(gl::GlRenderer& renderer, std::vector<std::string>& paths) {
    RgbaImage image;
    const bool drawn = renderer.Capture(image);
    for (const std::string& path : paths) WriteShot(drawn ? &image : nullptr, path);
    paths.clear();
}

bool LoadScript(const std::string& path, ScriptedInput& script) {
    auto read = FileSystem::ReadAll(path, std::size_t{4} * 1024 * 1024);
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

namespace {

// The folder of this program (the tools are built beside it).
std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : self.parent_path().string();
}

// Before the window: where the game's files are and which device it believes it runs on.
bool UseDevice(const Options& options) {
    if (!UseResourceFolder(options.resourceDir)) return false;
    Application::SetPersistentDataPath(options.dataDir.empty() ? Application::DefaultPersistentDataPath()
                                                               : options.dataDir);
    if (options.phoneMemoryMb > 0) {
        Application::SetPlatform(RuntimePlatform::Android);
        SystemInfo::SetSystemMemorySize(options.phoneMemoryMb);
    }
    return true;
}

// The runtime of one run and the services the desktop provides to it; made after the window, so that the
// game sees the window's real size from its first frame.
struct Session {
    Engine engine;
    HeadlessHost steps{engine};  // the frame's game step, the whole frame without a window
    HeadlessSdks sdks{engine};
    AnalyticsEventFile events;
    DialogOverlay dialog;
    AdScreen adScreen{sdks.ads};
    SystemBrowser browser;
    SdlAudioOut audio;
    WavWriter wav;  // --audio-out: the mix of every step
    std::vector<float> mix;
    double framesOwed = 0.0;  // of mixed sound, carried from step to step
    ScriptedInput script;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> probe{nullptr, &std::fclose};  // --probe
    std::unique_ptr<SdlInput> live;
    OverlayInput input{dialog, adScreen};
};

struct FrameTimes {
    double logicSeconds = 0.0;
    double drawSeconds = 0.0;
    double presentSeconds = 0.0;
};

// One run of the game: Open, then Frame until it returns false, then Close.
class DesktopHost {
public:
    explicit DesktopHost(const Options& options)
        : options_(options), windowed_(!options.headless), processStart_(Clock::now()) {}
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    int Open();    // 0, or the exit code of a run that cannot start
    bool Frame();  // false once the run has ended (window closed, frames done, the game quit)
    int Close();   // the exit code; prints the run's figures

private:
    int OpenWindow();
    void ProvideServices();
    void PumpWindow();
    void SuspendSoundWhileHidden(std::uint8_t windowEvent);
    void StepGame();
    bool OpenAudioFile();
    void MixStep(float dt);
    void ReportScene();
    void DrawToWindow(Clock::time_point frameStart, bool measured, FrameTimes& times);
    void Measure(Clock::time_point frameStart, double cpuAtStart, const FrameTimes& times);
    void HoldFrameRate(Clock::time_point frameStart) const;
    bool OpenProbe();
    void WriteProbe();
    bool WriteFinalShot();

    const Options& options_;
    const bool windowed_;
    const Clock::time_point processStart_;
    StartTrace trace_;  // the start path up to the first frame shown
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    std::unique_ptr<Session> session_;    // after the window: goes before it
    std::unique_ptr<CourseLoop> course_;  // --course: the designer's loop over one course file
    // The frame goes straight to the window, so a screenshot asked for during a step is read back after
    // the next frame is drawn and before it is shown.
    std::vector<std::string> pendingShots_;
    RenderPipeline pipeline_;  // with a window only: without one nothing is gathered for drawing
    FrameStats stats_;
    Clock::time_point last_;
    std::int64_t frame_ = 0;
    int shownScene_ = 0;
    bool running_ = true;
};

DesktopHost::~DesktopHost() {
    ConnectScreenCapture(nullptr);
    course_.reset();
    if (session_) GenoSprint::StopGame(session_->engine, session_->sdks);
}

int DesktopHost::OpenWindow() {
    window_ = std::make_unique<SdlWindow>();
    std::string error;
    if (!window_->Open("GenoSprint", options_.windowWidth, options_.windowHeight, error)) {
        Log::Error("Window: " + error + "; run with --headless where there is no display");
        return 3;
    }
    stats_.windowSeconds = SecondsSince(processStart_);
    trace_.Mark("window");
    renderer_ = std::make_unique<gl::GlRenderer>();
    if (!renderer_->Init()) return 4;
    trace_.Mark("renderer");
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    Screen::SetSize(w, h);
    return 0;
}

// Pointer input comes from the script when there is one, else from the window; the overlays see it first.
void DesktopHost::ProvideServices() {
    Session& s = *session_;
    GenoSprint::StartOptions start;
    start.seed = GenoSprint::SeedOrClock(options_.seed);
    start.developmentKeys = options_.developmentKeys;
    start.design = options_.design;
    s.sdks.KeepNoEvents();
    if (!options_.eventsFile.empty() &&
        s.events.Open(options_.eventsFile, AnalyticsEventFile::Mode::Truncate))
        start.services.events = &s.events;
    start.services.dialog = &s.dialog;
    start.services.adOverlay = &s.adScreen;
    if (windowed_) start.services.browser = &s.browser;
    // Always the mixer, so that what plays is counted; the device only for a window not writing a file.
    if (windowed_ && options_.audioOut.empty()) s.audio.Open();
    trace_.Mark("audio");
    start.services.audio = &s.audio;
    if (!options_.inputFile.empty())
        s.input.SetSource(&s.script);
    else if (windowed_)
        s.input.SetSource((s.live = std::make_unique<SdlInput>(window_->handle())).get());
    start.services.input = &s.input;
    if (!options_.course.empty()) {
        course_ = std::make_unique<CourseLoop>(options_.course, ProgramFolder(), s.dialog);
        course_->Load();
        s.input.SetNotes(course_.get());
    }
    if (renderer_) {
        renderer_->SetOverlay(&s.input);
        ConnectScreenCapture([this](const std::string& path) {
            pendingShots_.push_back(path);
            return FileResult{};
        });
    }
    RecordPlaces();
    GenoSprint::StartGame(s.engine, s.sdks, start);
    trace_.Mark("boot-scene");
}

int DesktopHost::Open() {
    if (!windowed_ && !options_.screenshot.empty()) {
        Log::Error("--screenshot needs a window; leave out --headless (use Xvfb without a display)");
        return 2;
    }
    if (!UseDevice(options_)) return 6;
    trace_.Mark("device");
    if (windowed_)
        if (int code = OpenWindow(); code != 0) return code;
    session_ = std::make_unique<Session>();
    trace_.Mark("session");
    if (!options_.inputFile.empty() && !LoadScript(options_.inputFile, session_->script)) return 5;
    if (!options_.audioOut.empty() && !OpenAudioFile()) return 7;
    if (!options_.probeFile.empty() && !OpenProbe()) return 8;
    ProvideServices();
    if (options_.benchmark) {
        const std::size_t expected = options_.frames > 0 ? static_cast<std::size_t>(options_.frames) : 4096;
        for (auto* list : {&stats_.frameMs, &stats_.logicMs, &stats_.drawMs, &stats_.presentMs})
            list->reserve(expected);
    }
    shownScene_ = SceneManager::activeSceneIndex();
    last_ = Clock::now();
    return 0;
}

void DesktopHost::PumpWindow() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            running_ = false;
        else if (e.type == SDL_WINDOWEVENT)
            SuspendSoundWhileHidden(e.window.event);
        if (e.type != SDL_QUIT && session_->live) session_->live->Handle(e);
    }
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
    window_->SetSwapInterval(QualitySettings::vSyncCount > 0 && !options_.benchmark ? 1 : 0);
}

// A hidden or minimised window falls silent and holds the music where it is.
void DesktopHost::SuspendSoundWhileHidden(std::uint8_t windowEvent) {
    if (windowEvent == SDL_WINDOWEVENT_HIDDEN || windowEvent == SDL_WINDOWEVENT_MINIMIZED)
        session_->audio.SetSuspended(true);
    else if (windowEvent == SDL_WINDOWEVENT_SHOWN || windowEvent == SDL_WINDOWEVENT_RESTORED)
        session_->audio.SetSuspended(false);
}

void DesktopHost::StepGame() {
    const float dt = options_.UsesFixedStep()
                         ? kFixedStep
                         : std::min(kMaxFrameSeconds, static_cast<float>(SecondsSince(last_)));
    last_ = Clock::now();
    session_->steps.Step(dt);
    ++frame_;
    if (session_->wav.isOpen()) MixStep(dt);
}

bool DesktopHost::OpenAudioFile() {
    Session& s = *session_;
    std::string error;
    if (!s.wav.Open(options_.audioOut, s.audio.sampleRate(), &error)) {
        Log::Error("Audio: cannot write " + options_.audioOut + ": " + error);
        return false;
    }
    s.mix.assign(2 * static_cast<std::size_t>(kMixChunkFrames), 0.0f);
    return true;
}

// The sound of one step, as long as the step, mixed on this thread and appended to the file.
void DesktopHost::MixStep(float dt) {
    Session& s = *session_;
    s.framesOwed += static_cast<double>(dt) * s.audio.sampleRate();
    auto frames = static_cast<int>(s.framesOwed);
    s.framesOwed -= frames;
    while (frames > 0) {
        const int n = std::min(frames, kMixChunkFrames);
        s.audio.RenderWithoutDevice(s.mix.data(), n);
        s.wav.Write(s.mix.data(), n);
        frames -= n;
    }
}

void DesktopHost::ReportScene() {
    if (SceneManager::activeSceneIndex() == shownScene_) return;
    shownScene_ = SceneManager::activeSceneIndex();
    Log::Info("Scene: " + std::to_string(shownScene_) + " (" + SceneManager::GetActiveScene().name() +
              ") from frame " + std::to_string(frame_));
}

void DesktopHost::DrawToWindow(Clock::time_point frameStart, bool measured, FrameTimes& times) {
    const bool first = stats_.firstFrameSeconds < 0.0;
    if (first) trace_.Mark("step");
    pipeline_.Render(*renderer_);
    if (first) trace_.Mark("render");
    // Measured frames wait for the rasteriser here, so drawing and presenting are told apart.
    if (measured) renderer_->Finish();
    times.drawSeconds = SecondsSince(frameStart) - times.logicSeconds;
    if (first) trace_.Mark("finish");
    for (int shot : options_.shotFrames)
        if (shot == frame_) pendingShots_.push_back(ShotPath(options_.screenshot, shot));
    if (!pendingShots_.empty()) WriteShots(*renderer_, pendingShots_);
    const auto presentStart = Clock::now();
    window_->Swap();
    times.presentSeconds = SecondsSince(presentStart);
    if (first) {
        stats_.firstFrameSeconds = SecondsSince(processStart_);
        trace_.Mark("shown");
        // The benchmark driver times process start to this line.
        if (options_.benchmark) std::printf("first-frame\n"), std::fflush(stdout);
    }
}

void DesktopHost::Measure(Clock::time_point frameStart, double cpuAtStart, const FrameTimes& times) {
    stats_.frameMs.push_back(static_cast<float>(SecondsSince(frameStart) * 1000.0));
    stats_.logicMs.push_back(static_cast<float>(times.logicSeconds * 1000.0));
    stats_.drawMs.push_back(static_cast<float>(times.drawSeconds * 1000.0));
    stats_.presentMs.push_back(static_cast<float>(times.presentSeconds * 1000.0));
    stats_.cpuSeconds += ProcessCpuSeconds() - cpuAtStart;
    if (renderer_) {
        stats_.drawCalls = renderer_->drawCalls();
        stats_.triangles = renderer_->triangles();
        stats_.view = renderer_->lastView();
    }
}

// Without vertical sync, hold the requested frame rate (a scripted or benchmark run goes flat out).
void DesktopHost::HoldFrameRate(Clock::time_point frameStart) const {
    if (!window_ || options_.UsesFixedStep() || options_.benchmark || QualitySettings::vSyncCount > 0) return;
    const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    const double wait = 1.0 / fps - SecondsSince(frameStart);
    if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool DesktopHost::Frame() {
    if (!running_ || (options_.frames >= 0 && frame_ >= options_.frames)) return false;
    const auto frameStart = Clock::now();
    const double cpuAtStart = options_.benchmark ? ProcessCpuSeconds() : 0.0;
    if (window_) PumpWindow();
    StepGame();
    if (course_) course_->Frame();
    FrameTimes times;
    times.logicSeconds = SecondsSince(frameStart);
    ReportScene();
    const bool measured = options_.benchmark && frame_ > options_.benchmarkFrom;
    if (renderer_) DrawToWindow(frameStart, measured, times);
    WriteProbe();
    if (Application::quitRequested()) running_ = false;
    if (measured) Measure(frameStart, cpuAtStart, times);
    HoldFrameRate(frameStart);
    return true;
}

bool DesktopHost::OpenProbe() {
    session_->probe.reset(std::fopen(options_.probeFile.c_str(), "w"));
    if (!session_->probe) Log::Error("Probe: cannot write " + options_.probeFile);
    return session_->probe != nullptr;
}

// Every 10th frame, once it is drawn: where the named things are on the screen (app/ScreenProbe.h).
void DesktopHost::WriteProbe() {
    if (!session_->probe || frame_ % kProbeEvery != 0) return;
    const std::string line = GenoSprint::Probe::ProbeLine(frame_) + "\n";
    std::fputs(line.c_str(), session_->probe.get());
}

// The last frame is drawn once more (the state has not moved since) and read back.
bool DesktopHost::WriteFinalShot() {
    pipeline_.Render(*renderer_);
    RgbaImage image;
    std::string error;
    if (renderer_->Capture(image) && WritePngFile(options_.screenshot, image, &error)) return true;
    Log::Error("Screenshot: cannot write " + options_.screenshot + (error.empty() ? "" : ": " + error));
    return false;
}

int DesktopHost::Close() {
    int exitCode = 0;
    if (renderer_ && !options_.screenshot.empty() && !WriteFinalShot()) exitCode = 6;
    if (options_.benchmark) {
        PrintBenchmark(stats_);
        std::printf("%s\n", trace_.Line().c_str());
    }
    if (session_->wav.isOpen() && !session_->wav.Close()) {
        Log::Error("Audio: cannot finish " + options_.audioOut + " (disk full?)");
        exitCode = 7;
    }
    PrintSummary(options_, session_->dialog, session_->adScreen, session_->sdks, session_->audio, frame_,
                 windowed_);
    return exitCode;
}

}  // namespace

int RunGame(const Options& options) {
    DesktopHost host(options);
    if (int code = host.Open(); code != 0) return code;
    while (host.Frame()) {
    }
    return host.Close();
}

}  // namespace engine::desktop
