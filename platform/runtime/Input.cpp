#include "platform/runtime/Input.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/runtime/Engine.h"

namespace engine {

void InputState::Press(Vector2 at) {
    pointerPosition = at;
    pointerDown = true;
    pointerHeld = true;
    touchCount = 1;
}

void InputState::Release(Vector2 at) {
    pointerPosition = at;
    pointerUp = pointerHeld || pointerDown;
    pointerHeld = false;
    touchCount = 0;
}

void InputState::PressKey(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    keysDown.push_back(HashName(lower));
}

static const InputState& State() {
    return Engine::Get().input();
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerUp;
}
Vector3 Input::mousePosition() {
    return Vector3(State().pointerPosition);
}
int Input::touchCount() {
    return State().touchCount;
}
bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    Engine::Get().input().multiTouchEnabled = enabled;
}
bool Input::anyKeyDown() {
    return !State().keysDown.empty();
}

bool Input::GetKeyDown(NameHash name) {
    const auto& keys = State().keysDown;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

void ScriptedInput::AddAtFrame(std::int64_t frame, Kind kind, Vector2 position, std::string key) {
    Event e;
    e.frame = frame;
    e.kind = kind;
    e.position = position;
    e.key = std::move(key);
    events_.push_back(std::move(e));
}

void ScriptedInput::AddAtTime(double time, Kind kind, Vector2 position, std::string key) {
    Event e;
    e.atTime = true;
    e.time = time;
    e.kind = kind;
    e.position = position;
    e.key = std::move(key);
    events_.push_back(std::move(e));
}

bool ScriptedInput::Parse(std::string_view text, std::string* error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string when, action;
        double at = 0.0;
        if (!(words >> when)) continue;  // blank or comment
        bool ok = (when == "frame" || when == "time") && (words >> at >> action);
        Event e;
        e.atTime = when == "time";
        e.time = at;
        e.frame = static_cast<std::int64_t>(at);
        if (ok && action == "key") {
            e.kind = Kind::Key;
            ok = static_cast<bool>(words >> e.key);
        } else if (ok) {
            e.kind = action == "down" ? Kind::Down : action == "move" ? Kind::Move : Kind::Up;
            ok = (action == "down" || action == "move" || action == "up") &&
                 static_cast<bool>(words >> e.position.x >> e.position.y);
        }
        if (!ok) {
            if (error)
                *error = "input script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        events_.push_back(std::move(e));
    }
    return true;
}

void ScriptedInput::Apply(const Event& e, InputState& state) const {
    switch (e.kind) {
        case Kind::Down:
            state.Press(e.position);
            break;
        case Kind::Move:
            state.Move(e.position);
            break;
        case Kind::Up:
            state.Release(e.position);
            break;
        case Kind::Key:
            state.PressKey(e.key);
            break;
    }
}

void ScriptedInput::Poll(InputState& state, std::int64_t frame, double realTime) {
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        bool due = e.atTime ? realTime + 1e-9 >= e.time : frame >= e.frame;
        if (!due) break;
        Apply(e, state);
        ++next_;
    }
}

}  // namespace engine
