#pragma once
// The game window: portrait, the 720 x 1280 reference shape fitted to the desktop, resizable, with an
// OpenGL 3.3 core context.
#include <string>

struct SDL_Window;

namespace engine::desktop {

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // width/height 0: fitted to the usable desktop area. False with the reason when there is no display or no
    // OpenGL 3.3.
    bool Open(const std::string& title, int width, int height, std::string& error);
    void DrawableSize(int& width, int& height) const;
    void Swap();
    // 0 off, 1 every vertical blank; ignored when the driver refuses.
    void SetSwapInterval(int interval);
    SDL_Window* handle() const { return window_; }

    // Shrinks a requested size that does not fit the display, keeping its shape; false when it fits.
    static bool FitToDisplay(int& width, int& height, int displayWidth, int displayHeight);

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int interval_ = -1;
};

}  // namespace engine::desktop
