/*
 * Turns queued or scripted events into the frame's InputState and answers the static Input queries
 * from the engine's copy of it. Both Poll methods replay their events in list order through Press,
 * Move, Release and PressKey. They do not clear the per-frame flags, so BeginFrame has to run
 * before them. Script text passes through ReadWhen and then ReadAction, which fill one Event and
 * return an empty string on success or the reason for the failure.
 */
#include "platform/runtime/Input.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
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
    // A release counts only after a press, so a stray one leaves pointerUp false. Testing
    // pointerDown too keeps pointerUp true when one frame brings a press and two releases, since
    // the first release already dropped pointerHeld.
    pointerUp = pointerHeld || pointerDown;
    pointerHeld = false;
    touchCount = 0;
}

void InputState::PressKey(std::string_view name) {
    std::string lower(name);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    keysDown.push_back(HashName(lower));
}

static const InputState& State() {
    return Engine::Get().input();
}

bool Input::GetMouseButtonDown(int button) {
    // The state tracks a single pointer, so any button other than 0 reads as not pressed.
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

// Compares hashes only, and PressKey stores the hash of the lower-case name, so callers must hash
// the lower-case form.
bool Input::GetKeyDown(NameHash name) {
    const auto& keys = State().keysDown;
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

// Appends without sorting. Poll stops at the first event that is not due, so events must be added
// in the order they should play.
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

namespace {

// Bounds of a script's schedule: about six months of frames at 60 per second, and as many seconds.
constexpr std::int64_t kMaxScriptFrame = 1'000'000'000;
constexpr double kMaxScriptSeconds = 1.0e7;

// The whole word as a number of type T, or nothing.
template <typename T>
std::optional<T> WholeNumber(const std::string& word) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    // Requiring the parse to stop at the end of the word rejects trailing characters: "12x" yields
    // nothing, not 12.
    if (fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

bool ReadCoordinate(std::istringstream& words, float& out) {
    std::string word;
    if (!(words >> word)) return false;
    const auto value = WholeNumber<float>(word);
    // from_chars accepts "inf" and "nan" for floats, so finiteness needs its own check.
    if (!value || !std::isfinite(*value)) return false;
    out = *value;
    return true;
}

// Reads "frame N" or "time S"; the reason on failure.
std::string ReadWhen(const std::string& when, const std::string& at, ScriptedInput::Event& e) {
    if (when == "frame") {
        const auto frame = WholeNumber<std::int64_t>(at);
        if (!frame || *frame < 0 || *frame > kMaxScriptFrame)
            return "a frame is a whole number from 0 to " + std::to_string(kMaxScriptFrame);
        e.frame = *frame;
        return {};
    }
    if (when == "time") {
        const auto time = WholeNumber<double>(at);
        // The range test is negated as a whole so that NaN, which fails both comparisons, is
        // rejected.
        if (!time || !(*time >= 0.0 && *time <= kMaxScriptSeconds))
            return "a time is a number of seconds from 0 to " +
                   std::to_string(static_cast<long long>(kMaxScriptSeconds));
        e.atTime = true;
        e.time = *time;
        return {};
    }
    return "a line starts with frame or time";
}

// Reads the action and what it needs; the reason on failure.
std::string ReadAction(std::istringstream& words, ScriptedInput::Event& e) {
    using Kind = ScriptedInput::Kind;
    std::string action;
    if (!(words >> action)) return "an action (down, move, up, key) is missing";
    if (action == "key") {
        e.kind = Kind::Key;
        return words >> e.key ? std::string() : "a key needs its name";
    }
    if (action != "down" && action != "move" && action != "up") return "unknown action \"" + action + "\"";
    e.kind = action == "down" ? Kind::Down : action == "move" ? Kind::Move : Kind::Up;
    // The || reads x before y and skips y once x has failed.
    if (!ReadCoordinate(words, e.position.x) || !ReadCoordinate(words, e.position.y))
        return "a position is two finite numbers";
    return {};
}

// What the reader says of a line it cannot read.
std::string LineFault(int number, const std::string& line, const std::string& why) {
    return "input script line " + std::to_string(number) + ": cannot read \"" + line + "\" (" + why + ")";
}

}  // namespace

// Adds to the events already listed. On failure, the events from lines before the bad one stay in
// the list.
bool ScriptedInput::Parse(std::string_view text, std::string* error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        auto hash = line.find('#');
        // Cutting at the hash lets a comment follow an event, so a key name cannot contain one,
        // and an error quotes the line without its comment.
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string when, at, rest;
        if (!(words >> when)) continue;  // blank or comment
        Event e;
        std::string why = words >> at ? ReadWhen(when, at, e) : "a line starts with frame N or time S";
        if (why.empty()) why = ReadAction(words, e);
        if (why.empty() && words >> rest) why = "unexpected \"" + rest + "\" after the event";
        if (!why.empty()) {
            if (error) *error = LineFault(number, line, why);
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

// Applies every event that has come due, so one poll can take several: with a down at frame 10 and
// an up at frame 14, a first poll at frame 14 applies both, and pointerDown and pointerUp are then
// true together. An event that is not due holds back all those after it, even ones whose own time
// has passed.
void ScriptedInput::Poll(InputState& state, std::int64_t frame, double realTime) {
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        // The 1e-9 tolerance keeps rounding in the clock from delaying an event by a frame.
        bool due = e.atTime ? realTime + 1e-9 >= e.time : frame >= e.frame;
        if (!due) break;
        Apply(e, state);
        ++next_;
    }
}

// Frame and time are ignored: whatever was queued since the last poll applies now, and clearing
// the queue keeps it from replaying.
void QueuedInput::Poll(InputState& state, std::int64_t, double) {
    for (const Pending& p : pending_) {
        switch (p.kind) {
            case Kind::Down:
                state.Press(p.at);
                break;
            case Kind::Move:
                state.Move(p.at);
                break;
            case Kind::Up:
                state.Release(p.at);
                break;
            case Kind::Key:
                state.PressKey(p.key);
                break;
        }
    }
    pending_.clear();
}

}  // namespace engine
