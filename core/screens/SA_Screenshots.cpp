/*
 * Keeps one instance alive across scene loads and polls two keys in Update, one for pausing and
 * one for screenshots. The first instance to awake claims `bl_exists` and marks itself with
 * `kept_`; later ones destroy their own object. The screenshot number is static and moves past
 * files already on disk.
 */
#include "core/screens/SA_Screenshots.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"

namespace StandardAssets {

namespace {
constexpr engine::NameHash kPause = engine::HashName("f");
constexpr engine::NameHash kScreenshot = engine::HashName("s");

std::string ScreenshotFolder() {
    return engine::Application::persistentDataPath() + "/SA/Screenshots/";
}
}  // namespace

void SA_Screenshots::Awake() {
    if (bl_exists) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    bl_exists = true;
    kept_ = true;
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void SA_Screenshots::OnDestroy() {
    // Only the owner releases the claim; a duplicate being destroyed must leave it set.
    if (kept_) bl_exists = false;
}

void SA_Screenshots::Update() {
    // A duplicate waiting to be destroyed must not react to keys, or one press would toggle the
    // pause twice.
    if (!kept_) return;
    if (engine::Input::GetKeyDown(kPause)) TogglePause();
    if (engine::Input::GetKeyDown(kScreenshot)) SaveScreenshot();
}

std::string SA_Screenshots::ScreenshotPath(std::int32_t number) {
    return ScreenshotFolder() + engine::Application::productName() + "_" + std::to_string(number) + ".png";
}

void SA_Screenshots::TogglePause() {
    // Resuming sets the scale to 1 whatever it was before: 0.5 becomes 0, then 1.
    engine::Time::SetTimeScale(engine::Time::timeScale() == 0.0f ? 1.0f : 0.0f);
}

// Numbers already taken are skipped, so no screenshot is ever overwritten.
void SA_Screenshots::SaveScreenshot() {
    while (engine::FileSystem::Exists(ScreenshotPath(s))) ++s;
    if (const engine::FileResult folder = engine::FileSystem::CreateDirectories(ScreenshotFolder());
        !folder) {
        engine::Log::Error("SA: no screenshot, the folder cannot be made: " + folder.error);
        return;
    }
    const std::string path = ScreenshotPath(s);
    // An empty captureScreen becomes an ordinary failure, so both cases share the warning below.
    const engine::FileResult shot = captureScreen
                                        ? captureScreen(path)
                                        : engine::FileResult::Failure("screen capture is not available here");
    if (!shot) {
        engine::Log::Warning("SA: no screenshot: " + shot.error);
        return;
    }
    engine::Log::Info("SA: screenshot " + path);
    // Advances only after success, so a failed attempt leaves its number free. With 0 and 1 on
    // disk, a first screenshot is saved as 2 and `s` becomes 3.
    ++s;
}

}  // namespace StandardAssets
