#pragma once
// Runs the engine without a window: frames at a fixed real step, input from a script.
#include <functional>

#include "platform/runtime/Engine.h"

namespace engine {

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine, float realStep = 1.0f / 60.0f) : engine_(engine), step_(realStep) {}

    void SetInput(ScriptedInput* script) { engine_.SetInputSource(script); }
    void RunFrames(int frames);
    // Steps until the condition holds (checked after each frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Steps for the given real seconds.
    void RunSeconds(float seconds);
    float step() const { return step_; }

private:
    Engine& engine_;
    float step_;
};

}  // namespace engine
