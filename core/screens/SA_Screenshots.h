#pragma once
// SA_Screenshots: development aid kept across scene loads. Key "f" pauses and resumes the game time, key "s"
// saves a screenshot under the data folder without overwriting an earlier one.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/FileSystem.h"
#include "platform/object/Component.h"

namespace StandardAssets {

// The class-level state of SA_Screenshots.
struct ScreenshotState {
    /// Number of the next screenshot.
    std::int32_t s = 0;
    /// A tool already exists.
    bool bl_exists = false;
    /// Writes the screen to a PNG file; the front end that can draw connects it. Without one (headless) a
    /// screenshot is reported as unavailable.
    std::function<engine::FileResult(const std::string& path)> captureScreen;
};

class SA_Screenshots : public engine::Behaviour {
public:
    // Class-level state: every default written once, in ScreenshotState; a reset assigns a fresh one.
    static inline ScreenshotState state;
    static inline std::int32_t& s = state.s;
    static inline bool& bl_exists = state.bl_exists;
    static inline std::function<engine::FileResult(const std::string& path)>& captureScreen =
        state.captureScreen;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// The path of screenshot `number`.
    static std::string ScreenshotPath(std::int32_t number);

private:
    static void TogglePause();
    static void SaveScreenshot();
    bool kept_ = false;
};

}  // namespace StandardAssets
