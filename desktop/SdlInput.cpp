/*
 * Turns SDL events into the queued pointer and key input of the runtime. Handle filters out
 * duplicates and extra fingers, converts positions to drawable pixels and queues the rest. Mouse
 * positions come in window units and touch positions as fractions of the window, so each has its
 * own conversion.
 */
#include "desktop/SdlInput.h"

#include <SDL.h>

#include <cctype>

namespace engine::desktop {

namespace {

// Letters and digits by their lower-case character, a few named keys by name.
std::string KeyName(SDL_Keycode key) {
    // SDL key codes in this range equal their ASCII character, so space and punctuation pass
    // through as well. Other keys without a case below give an empty name, which Handle drops.
    if (key >= 32 && key < 127) return std::string(1, static_cast<char>(std::tolower(static_cast<int>(key))));
    switch (key) {
        case SDLK_ESCAPE:
            return "escape";
        case SDLK_RETURN:
            return "return";
        case SDLK_BACKSPACE:
            return "backspace";
        case SDLK_TAB:
            return "tab";
        case SDLK_LEFT:
            return "left";
        case SDLK_RIGHT:
            return "right";
        case SDLK_UP:
            return "up";
        case SDLK_DOWN:
            return "down";
        default:
            return {};
    }
}

}  // namespace

// On high-density displays the drawable has more pixels than the window has units. With a 360 x
// 640 window and a 720 x 1280 drawable, (90, 160) becomes (180, 960): both axes double and y is
// flipped.
Vector2 SdlInput::ToPixels(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    float sx = static_cast<float>(dw) / static_cast<float>(ww > 0 ? ww : 1);
    float sy = static_cast<float>(dh) / static_cast<float>(wh > 0 ? wh : 1);
    return Vector2(x * sx, static_cast<float>(dh) - y * sy);
}

// Needs no window size: (0.25, 0.25) on a 720 x 1280 drawable is (180, 960).
Vector2 SdlInput::FingerToPixels(float x, float y) const {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return Vector2(x * static_cast<float>(dw), static_cast<float>(dh) * (1.0f - y));
}

// Returns true for events it recognises even when it queues nothing, such as a right click or a
// repeated key. Key releases fall through to false.
bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events below handle them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            Queue(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                  ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Queue(Kind::Move, ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts; others are ignored, so one
            // gesture's positions don't jump between fingers.
            if (finger_ >= 0) return true;
            finger_ = static_cast<long long>(e.tfinger.fingerId);
            Queue(Kind::Down, FingerToPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) != finger_) return true;
            Queue(Kind::Move, FingerToPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) != finger_) return true;
            // Frees the pointer for the next finger to touch down. A finger already resting on the
            // screen doesn't take over, as only a down event claims it.
            finger_ = -1;
            Queue(Kind::Up, FingerToPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_KEYDOWN: {
            // Holding a key queues it once, not at the system's repeat rate.
            if (e.key.repeat) return true;
            std::string name = KeyName(e.key.keysym.sym);
            if (!name.empty()) QueueKey(std::move(name));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::desktop
