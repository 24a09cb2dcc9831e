#pragma once
// The headless player's one finger: the pointer events it queues reach the game one per frame, and each
// is written down as a line of the game's input script, so that a play can be replayed.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/math/Vector2.h"
#include "platform/runtime/Input.h"

namespace Autopilot {

class Finger : public engine::InputSource {
public:
    void Press(engine::Vector2 p) { queue_.push_back({0, p}), down_ = true, at_ = p; }
    void Move(engine::Vector2 p) { queue_.push_back({1, p}), at_ = p; }
    void Release() { queue_.push_back({2, at_}), down_ = false; }
    bool down() const { return down_; }
    engine::Vector2 at() const { return at_; }
    /// Every event applied, as lines of the game's input script ("frame 10 down 360 640").
    const std::string& script() const { return script_; }
    void Poll(engine::InputState& state, std::int64_t frame, double) override {
        if (queue_.empty()) return;
        const auto [kind, p] = queue_.front();
        queue_.pop_front();
        static constexpr const char* kNames[] = {"down", "move", "up"};
        script_ += "frame " + std::to_string(frame) + " " + kNames[kind] + " " + std::to_string(p.x) + " " +
                   std::to_string(p.y) + "\n";
        if (kind == 0)
            state.Press(p);
        else if (kind == 1)
            state.Move(p);
        else
            state.Release(p);
    }

private:
    std::deque<std::pair<int, engine::Vector2>> queue_;
    std::string script_;
    bool down_ = false;
    engine::Vector2 at_;
};

}  // namespace Autopilot
