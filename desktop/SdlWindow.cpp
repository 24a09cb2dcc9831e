/*
 * Creates the game's window together with its OpenGL context and presents the finished frames.
 * Open picks a size from the display's usable area, sets the context attributes, then makes the
 * window and the context in that order; drawing and swapping need it to have succeeded. When it
 * fails half way, what was already made stays in the members for the destructor to release.
 */
#include "desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "gl/GlApi.h"
#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"

namespace engine::desktop {

// The smaller of the two ratios keeps the shape: 720 x 1280 on 1920 x 1040 scales by 1040 / 1280 =
// 0.8125 to 585 x 1040. An unknown display size (zero or less) leaves the request alone.
bool SdlWindow::FitToDisplay(int& width, int& height, int displayWidth, int displayHeight) {
    if (displayWidth <= 0 || displayHeight <= 0 || (width <= displayWidth && height <= displayHeight))
        return false;
    const double scale =
        std::min(static_cast<double>(displayWidth) / width, static_cast<double>(displayHeight) / height);
    // Truncation could turn a very thin side into 0, so each side stays at least 1 pixel.
    width = std::clamp(static_cast<int>(width * scale), 1, displayWidth);
    height = std::clamp(static_cast<int>(height * scale), 1, displayHeight);
    return true;
}

SdlWindow::~SdlWindow() {
    // The context goes before the window it was made for, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    // Starts as the reference screen, a fallback for when neither query below gives bounds.
    SDL_Rect usable{0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    if (width > 0 && height > 0) {
        const int askedWidth = width, askedHeight = height;
        if (FitToDisplay(width, height, usable.w, usable.h))
            Log::Warning("Window: " + std::to_string(askedWidth) + " x " + std::to_string(askedHeight) +
                         " does not fit the display of " + std::to_string(usable.w) + " x " +
                         std::to_string(usable.h) + "; opening " + std::to_string(width) + " x " +
                         std::to_string(height));
    } else {
        // Leave room for the window frame; never larger than the reference screen.
        float scale = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / Screen::kReferenceHeight,
                                0.92f * static_cast<float>(usable.w) / Screen::kReferenceWidth});
        // With 1920 x 1040 usable, the scale is 0.92 * 1040 / 1280 = 0.7475, giving 538 x 956. On
        // tiny displays the minimums win, even if the window then exceeds the area.
        width = std::max(180, static_cast<int>(Screen::kReferenceWidth * scale));
        height = std::max(320, static_cast<int>(Screen::kReferenceHeight * scale));
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The 3D view may be drawn straight into the window, which then needs its depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return false;
    }
    // The glGetString calls below need a context that is current on this thread.
    SDL_GL_MakeCurrent(window_, context_);
    Log::Info(std::string("Window: ") + std::to_string(width) + " x " + std::to_string(height) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    // On a high-density display this can be larger than the window size passed to Open, so
    // viewports should use it.
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::SetSwapInterval(int interval) {
    // interval_ starts at -1, so a first request of 0 or 1 reaches the driver; repeats of the same
    // value cost no call.
    if (interval == interval_) return;
    interval_ = interval;
    SDL_GL_SetSwapInterval(interval);
}

}  // namespace engine::desktop
