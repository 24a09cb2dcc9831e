#pragma once
// Callbacks of an SDK, delivered on the main thread in a later frame than the one that caused them, the way
// a real SDK posts its results back to the game. Drained by the owner's engine hook.
#include <cstdint>
#include <vector>

#include "platform/core/Action.h"
#include "platform/runtime/Engine.h"

namespace engine {

class CallbackQueue {
public:
    // Runs `callback` in the first frame after this one whose real time has reached now + delaySeconds.
    void Post(double delaySeconds, Action callback);
    // Runs every callback that is due, in the order they fall due (ties: the order they were posted).
    // Callbacks posted while draining wait for a later frame.
    void Drain();
    std::size_t pending() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        double due;
        std::int64_t frame;
        std::uint64_t serial;
        Action callback;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 0;
};

// An SDK stand-in whose callbacks are drained by an engine's frame loop, before the behaviours' updates.
class MainThreadCallbacks : public EngineSystem {
public:
    ~MainThreadCallbacks() override { Detach(); }
    void Attach(Engine& engine);
    void Detach();
    bool attached() const { return engine_ != nullptr; }
    void ProcessInput() override { queue_.Drain(); }

protected:
    MainThreadCallbacks() = default;
    CallbackQueue queue_;

private:
    Engine* engine_ = nullptr;
};

}  // namespace engine
