#pragma once
// Mouse, touch and keys of the window as the runtime's input: the left mouse button is the touch pointer,
// a finger on a touch screen works the same, keys arrive by lower-case name. Positions are drawable
// pixels with the origin bottom left.
#include <string>
#include <vector>

#include "platform/runtime/Input.h"

union SDL_Event;
struct SDL_Window;

namespace engine::desktop {

class SdlInput : public QueuedInput {
public:
    explicit SdlInput(SDL_Window* window) : window_(window) {}
    // Takes a window event; false when it is not input.
    bool Handle(const SDL_Event& event);

private:
    Vector2 ToPixels(float windowX, float windowY) const;
    Vector2 FingerToPixels(float x, float y) const;

    SDL_Window* window_;
    long long finger_ = -1;  // the finger that acts as the pointer
};

}  // namespace engine::desktop
