/*
 * Turns the browser's touch, mouse and key events into entries of the game's input queue. Attach
 * registers the callbacks with the WebInput as their user data. Touches go through the finger
 * methods, which follow one finger id, while the mouse calls Add directly; both are converted by
 * ToPixels before queueing. Keys are renamed by KeyName and dropped when it returns nothing.
 */
#include "web/WebInput.h"

#include <emscripten/html5.h>

#include <cctype>
#include <cstring>

namespace engine::web {

namespace {

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; without this a resting finger would be
        // reported again.
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
            input.FingerDown(t.identifier, t.targetX, t.targetY);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            input.FingerMove(t.identifier, t.targetX, t.targetY);
        else
            input.FingerUp(t.identifier, t.targetX, t.targetY);
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    // A finger owns the pointer while it is down, so mouse events cannot mix a second Down or Up
    // into its press.
    if (input.fingerDown()) return EM_TRUE;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE)
        input.Add(WebInput::Kind::Move, e->targetX, e->targetY);
    else if (e->button == 0)
        input.Add(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Kind::Down : WebInput::Kind::Up, e->targetX,
                  e->targetY);
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
    if (e->repeat) return EM_FALSE;
    std::string name = KeyName(e->key);
    if (name.empty()) return EM_FALSE;
    static_cast<WebInput*>(self)->AddKey(std::move(name));
    return EM_FALSE;  // the page's own shortcuts keep working
}

}  // namespace

std::string KeyName(const char* domKey) {
    const std::size_t length = std::strlen(domKey);
    // One printable ASCII character is its own name in lower case, so "A" gives "a". A letter such
    // as "é" takes two bytes in UTF-8, misses the table below as well and comes back empty.
    if (length == 1 && static_cast<unsigned char>(domKey[0]) >= 32 &&
        static_cast<unsigned char>(domKey[0]) < 127)
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(domKey[0]))));
    struct Named {
        const char* dom;
        const char* game;
    };
    static constexpr Named kNamed[] = {
        {"Escape", "escape"},  {"Enter", "return"},     {"Backspace", "backspace"}, {"Tab", "tab"},
        {"ArrowLeft", "left"}, {"ArrowRight", "right"}, {"ArrowUp", "up"},          {"ArrowDown", "down"}};
    for (const Named& n : kNamed)
        if (std::strcmp(domKey, n.dom) == 0) return n.game;
    return {};
}

// Only pointers are kept, so both this object and the selector string must outlive the callbacks.
void WebInput::Attach(const char* canvasSelector) {
    canvas_ = canvasSelector;
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, OnTouch);
    // A cancelled touch ends in FingerUp too; otherwise finger_ would stay set and block later
    // touches.
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, OnMouse);
    // On the window, so that a button released outside the canvas still queues its Up.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

// Scales CSS pixels to canvas pixels and flips y to count from the bottom. With a 360x640 CSS
// canvas of 1080x1920 pixels the scale is 3, so (100, 200) becomes (300, 1920 - 600 = 1320). A CSS
// size of zero counts as 1 to avoid dividing by it.
Vector2 WebInput::ToPixels(double cssX, double cssY) const {
    double cssWidth = 1.0, cssHeight = 1.0;
    int width = 1, height = 1;
    emscripten_get_element_css_size(canvas_, &cssWidth, &cssHeight);
    emscripten_get_canvas_element_size(canvas_, &width, &height);
    const double sx = width / (cssWidth > 0.0 ? cssWidth : 1.0);
    const double sy = height / (cssHeight > 0.0 ? cssHeight : 1.0);
    return Vector2(static_cast<float>(cssX * sx), static_cast<float>(height - cssY * sy));
}

void WebInput::Add(Kind kind, double cssX, double cssY) {
    Queue(kind, ToPixels(cssX, cssY));
}

void WebInput::AddKey(std::string name) {
    QueueKey(std::move(name));
}

void WebInput::FingerDown(long id, double cssX, double cssY) {
    if (finger_ >= 0) return;
    finger_ = id;
    Add(Kind::Down, cssX, cssY);
}

void WebInput::FingerMove(long id, double cssX, double cssY) {
    if (id == finger_) Add(Kind::Move, cssX, cssY);
}

void WebInput::FingerUp(long id, double cssX, double cssY) {
    // When the followed finger lifts, one still resting does not take over: its moves no longer
    // match finger_, and it must touch down again.
    if (id != finger_) return;
    finger_ = -1;
    Add(Kind::Up, cssX, cssY);
}

}  // namespace engine::web
