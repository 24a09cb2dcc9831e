#include "web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/GameStartup.h"
#include "app/ScreenProbe.h"
#include "gl/GlProgram.h"
#include "gl/GlRenderer.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/render/RendererBackend.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"
#include "web/PageHaptics.h"
#include "web/PageOverlays.h"
#include "web/WebAudioOut.h"
#include "web/WebInput.h"

// clang-format off
EM_JS(void, gs_page_persist, (), {
    GenoSprintPage.persist();
});
EM_JS(void, gs_page_first_frame, (), {
    GenoSprintPage.firstFrame();
});
// The device's memory in megabytes as the browser tells it (navigator.deviceMemory: gigabytes, rounded to a
// power of two and capped, 8 in Chrome); 0 when it does not.
EM_JS(int, gs_page_memory_mb, (), {
    const gigabytes = Number(navigator.deviceMemory);
    return gigabytes > 0 ? Math.round(gigabytes * 1024) : 0;
});
// A step of the start, marked on the page's clock for the benchmark.
EM_JS(void, gs_page_mark, (const char* step), {
    GenoSprintPage.mark(UTF8ToString(step));
});
EM_JS(void, gs_page_fatal, (const char* message), {
    GenoSprintPage.fatal(UTF8ToString(message));
});
// clang-format on

namespace engine::web {

namespace {

constexpr const char* kCanvas = "#canvas";
// Where the page's data file unpacks the resources (web/CMakeLists.txt).
constexpr const char* kResourceFolder = "/resources";
// A hidden page, a stalled tab: never one giant step of game time.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr float kFixedStep = 1.0f / 60.0f;
// Enough to run a race at a software renderer's few frames a second.
constexpr int kMaxStepsPerFrame = 60;

bool InDataFolder(const std::string& path) {
    const std::string folder = std::string(kDataFolder) + "/";
    return path.rfind(folder, 0) == 0;
}

void PersistAfterWrite(const std::string& path) {
    if (InDataFolder(path)) gs_page_persist();
}

class Host {
public:
    int Start(const StartOptions& options);
    void Frame();
    void SetVisible(bool visible);
    PageDialog& dialog() { return dialog_; }
    WebAudioOut& audio() { return audio_; }
    PageAds& ads() { return ads_; }
    void SetStepsPerFrame(int steps) { stepsPerFrame_ = std::clamp(steps, 0, kMaxStepsPerFrame); }

private:
    bool OpenContext();
    void FitScreen();
    void Advance();

    Engine engine_;
    HeadlessSdks sdks_{engine_};
    PageDialog dialog_;
    PageAds ads_{sdks_.ads};
    PageBrowser browser_;
    WebAudioOut audio_;
    PageHaptics haptics_;
    WebInput input_;
    std::unique_ptr<gl::GlRenderer> renderer_;
    RenderPipeline pipeline_;
    double lastFrame_ = 0.0;
    bool firstFrameShown_ = false;
    int shownScene_ = -1;
    int stepsPerFrame_ = 0;
};

// The page (web/shell/page.js) makes the canvas's context early with these same attributes, and this takes
// it over: the two lists must stay alike.
bool Host::OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An RGBA window like the renderer's targets: WebGL resolves a multisampled target into the window
    // only when the formats match. The page is opaque anyway (the scene clears to opaque).
    attributes.alpha = EM_TRUE;
    attributes.premultipliedAlpha = EM_FALSE;
    // A depth buffer lets the renderer draw the 3D view straight into the canvas when the quality level
    // asks for neither multisampling nor a lower resolution (gl/GlRenderer.h).
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    // The renderer needs nothing beyond WebGL 2; turning on every extension the browser offers costs the
    // start a round trip to the graphics process for each.
    attributes.enableExtensionsByDefault = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    Log::Info(std::string("Canvas: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

// The page sizes the canvas (the portrait shape fitted to the window, in device pixels); the game sees
// that size and the device's pixel density.
void Host::FitScreen() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    if (width > 0 && height > 0 && (width != Screen::width() || height != Screen::height()))
        Screen::SetSize(width, height);
}

int Host::Start(const StartOptions& options) {
    Application::SetPersistentDataPath(kDataFolder);
    Application::SetDataFolderBrowsable(false);  // the page's storage, which the player cannot open
    Resources::SetRoot(kResourceFolder);
    Screen::SetDpi(static_cast<float>(160.0 * emscripten_get_device_pixel_ratio()));
    FitScreen();
    SetStepsPerFrame(options.stepsPerFrame);

    if (!OpenContext()) {
        gs_page_fatal("This browser has no WebGL 2, which the game needs to draw.");
        Log::Error("Canvas: no WebGL 2 context");
        return 3;
    }
    gl::SetShaderDialectEs(true);
    renderer_ = std::make_unique<gl::GlRenderer>();
    // The browser's graphics process compiles the first screens' programs while the game is built.
    renderer_->StartPrograms();

    FileSystem::SetWriteListener(PersistAfterWrite);
    GenoSprint::StartOptions start;
    start.seed = GenoSprint::SeedOrClock(options.seed);
    start.developmentKeys = options.developmentKeys;
    // The game writes its analytics events to the data folder's events file itself (one file a session, the
    // session before kept beside it); a host file there as well would write every event twice.
    start.services.dialog = &dialog_;
    start.services.adOverlay = &ads_;
    start.services.browser = &browser_;
    if (audio_.Open()) start.services.audio = &audio_;
    // A phone whose browser can vibrate plays the game's haptic pulses as short vibrations; its memory, when
    // the browser tells it, sets the quality level as a phone's does.
    if (PageHaptics::PageCanVibrate()) {
        Application::SetPlatform(RuntimePlatform::Android);
        start.services.haptics = &haptics_;
        if (const int memoryMb = gs_page_memory_mb(); memoryMb > 0) SystemInfo::SetSystemMemorySize(memoryMb);
    }
    input_.Attach(kCanvas);
    start.services.input = &input_;
    GenoSprint::StartGame(engine_, sdks_, start);
    gs_page_mark("gameBuilt");
    if (!renderer_->Init()) {
        gs_page_fatal("The game's shaders did not build in this browser.");
        return 4;
    }
    gs_page_mark("renderer");
    shownScene_ = SceneManager::activeSceneIndex();
    lastFrame_ = emscripten_get_now();
    return 0;
}

void Host::Advance() {
    const double now = emscripten_get_now();
    const float dt = std::min(kMaxFrameSeconds, static_cast<float>((now - lastFrame_) / 1000.0));
    lastFrame_ = now;
    if (stepsPerFrame_ == 0) {
        engine_.Step(dt);
        return;
    }
    for (int i = 0; i < stepsPerFrame_; ++i) engine_.Step(kFixedStep);
}

void Host::Frame() {
    FitScreen();
    Advance();
    if (SceneManager::activeSceneIndex() != shownScene_) {
        shownScene_ = SceneManager::activeSceneIndex();
        Log::Info("Scene: " + std::to_string(shownScene_) + " (" + SceneManager::GetActiveScene().name() +
                  ")");
    }
    if (!firstFrameShown_) gs_page_mark("firstStep");
    pipeline_.Render(*renderer_);
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        gs_page_first_frame();
    }
}

// While the page is hidden the frame loop and the game's time stand still.
void Host::SetVisible(bool visible) {
    audio_.SetSuspended(!visible);
    if (visible) {
        lastFrame_ = emscripten_get_now();
        emscripten_resume_main_loop();
    } else {
        emscripten_pause_main_loop();
    }
}

Host* host = nullptr;

void RunFrame() {
    host->Frame();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    host->SetVisible(!e->hidden);
    return EM_FALSE;
}

}  // namespace

int StartGame(const StartOptions& options) {
    host = new Host();  // lives as long as the page
    if (int code = host->Start(options); code != 0) return code;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_main_loop(RunFrame, 0, EM_FALSE);
    return 0;
}

}  // namespace engine::web

// Answers from the page's overlays.
extern "C" {

EMSCRIPTEN_KEEPALIVE void gs_dialog_answer(int answer) {
    using engine::DialogAnswer;
    if (!engine::web::host) return;
    const DialogAnswer given = answer == 0   ? DialogAnswer::Positive
                               : answer == 1 ? DialogAnswer::Neutral
                                             : DialogAnswer::Dismiss;
    engine::web::host->dialog().AnswerFromPage(given);
}

EMSCRIPTEN_KEEPALIVE void gs_ad_tap(int onClose) {
    if (engine::web::host) engine::web::host->ads().TapFromPage(onClose != 0);
}

// Game time and frames so far, for the page's tests and benchmark to wait on the game rather than the clock.
EMSCRIPTEN_KEEPALIVE double gs_game_seconds() {
    return engine::Time::unscaledTimeAsDouble();
}

EMSCRIPTEN_KEEPALIVE double gs_frame_count() {
    return static_cast<double>(engine::Time::frameCount());
}

// The page's audio graph runs at this rate (when it could not be made at the one the mixer was opened at).
EMSCRIPTEN_KEEPALIVE void gs_audio_rate(int rate) {
    if (engine::web::host) engine::web::host->audio().UseRate(rate);
}

// The page's audio graph pulls the next frames of the mix (interleaved stereo); null without sound.
EMSCRIPTEN_KEEPALIVE const float* gs_audio_mix(int frames) {
    return engine::web::host ? engine::web::host->audio().Mix(frames) : nullptr;
}

// For the page's tests: fixed steps per drawn frame from now on (0: the clock's time again).
EMSCRIPTEN_KEEPALIVE void gs_set_steps_per_frame(int steps) {
    if (engine::web::host) engine::web::host->SetStepsPerFrame(steps);
}

// For the page's tests: the screen rectangle of a named thing (app/ScreenProbe.h) as x, y, width, height
// in canvas pixels from the top left (valid until the next call); null when it is not shown.
EMSCRIPTEN_KEEPALIVE const float* gs_screen_rect(const char* name) {
    static float xywh[4];
    const std::optional<engine::Rect> found = GenoSprint::Probe::ScreenRectOf(name);
    if (!found) return nullptr;
    const engine::Rect rect = GenoSprint::Probe::FromTop(*found);
    xywh[0] = rect.x, xywh[1] = rect.y, xywh[2] = rect.width, xywh[3] = rect.height;
    return xywh;
}

// For the page's tests: the level flow's state as JSON (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* gs_flow_state() {
    static std::string line;
    line = GenoSprint::Probe::FlowState();
    return line.c_str();
}

}  // extern "C"
