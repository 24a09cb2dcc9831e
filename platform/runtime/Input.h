#pragma once
// Pointer and keys of the current frame, filled once per frame by an input source
// (the scripted source headless, the window on desktop).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Hash.h"
#include "platform/math/Vector3.h"

namespace engine {

struct InputState {
    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;
    bool pointerUp = false;   // released this frame
    Vector2 pointerPosition;  // pixels, origin bottom left
    int touchCount = 0;
    bool multiTouchEnabled = false;
    std::vector<NameHash> keysDown;  // keys pressed this frame, by lower-case name

    void BeginFrame() {
        pointerDown = false;
        pointerUp = false;
        keysDown.clear();
    }
    void Press(Vector2 at);
    void Move(Vector2 to) { pointerPosition = to; }
    void Release(Vector2 at);
    void PressKey(std::string_view name);
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // Writes this frame's pointer and key events into the state (already cleared of last frame's events).
    virtual void Poll(InputState& state, std::int64_t frame, double realTime) = 0;
};

// Pointer and key events that a front end gathers between frames, handed to the game in order at the next
// poll.
class QueuedInput : public InputSource {
public:
    enum class Kind { Down, Move, Up, Key };
    void Poll(InputState& state, std::int64_t frame, double realTime) override;

protected:
    void Queue(Kind kind, Vector2 at) { pending_.push_back({kind, at, {}}); }
    void QueueKey(std::string name) { pending_.push_back({Kind::Key, {}, std::move(name)}); }

private:
    struct Pending {
        Kind kind;
        Vector2 at;
        std::string key;
    };
    std::vector<Pending> pending_;
};

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // Key names are lower case: "f", "s", "q", "escape".
    static bool GetKeyDown(std::string_view name) { return GetKeyDown(HashName(name)); }
    static bool GetKeyDown(NameHash name);
    static bool anyKeyDown();
};

// A list of timed pointer and key events, for headless runs and tests.
//   # comment
//   frame 10 down 360 640      (frame number, or: time 1.25 down 360 640 in real seconds)
//   frame 12 move 400 640
//   frame 14 up 400 640
//   frame 20 key f
class ScriptedInput : public InputSource {
public:
    enum class Kind { Down, Move, Up, Key };
    struct Event {
        bool atTime = false;
        std::int64_t frame = 0;
        double time = 0.0;
        Kind kind = Kind::Down;
        Vector2 position;
        std::string key;
    };

    void AddAtFrame(std::int64_t frame, Kind kind, Vector2 position = {}, std::string key = {});
    void AddAtTime(double time, Kind kind, Vector2 position = {}, std::string key = {});
    // Parses the text form; returns false and names the line in error when a line is malformed.
    bool Parse(std::string_view text, std::string* error = nullptr);
    void Poll(InputState& state, std::int64_t frame, double realTime) override;
    bool finished() const { return next_ >= events_.size(); }
    std::size_t size() const { return events_.size(); }

private:
    void Apply(const Event& e, InputState& state) const;
    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace engine
