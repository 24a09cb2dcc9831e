#pragma once
// Touch, mouse and keys of the page: the first finger down is the pointer until it lifts (other fingers are
// ignored, as on the phone), the left mouse button stands in for it, and keys go by their lower-case name.
// Browser events arrive between frames and are handed to the game in order at the next poll.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/runtime/Input.h"

namespace engine::web {

class WebInput : public QueuedInput {
public:
    // Listens on the canvas (pointer) and the window (keys).
    void Attach(const char* canvasSelector);
    // One browser event, at CSS pixels from the canvas's top left.
    void Add(Kind kind, double cssX, double cssY);
    void AddKey(std::string name);
    void FingerDown(long id, double cssX, double cssY);
    void FingerMove(long id, double cssX, double cssY);
    void FingerUp(long id, double cssX, double cssY);
    bool fingerDown() const { return finger_ >= 0; }

private:
    Vector2 ToPixels(double cssX, double cssY) const;

    const char* canvas_ = "#canvas";
    long finger_ = -1;
};

// The development and dialog keys by the name the game uses; empty for keys it does not know.
std::string KeyName(const char* domKey);

}  // namespace engine::web
