#pragma once
// Runs the engine without a window: frames at a fixed real step, input from a script. The desktop's
// headless run steps through it too, so its benchmarks measure the frame that run pays.
#include <functional>

#include "platform/runtime/Engine.h"

namespace engine {

class HeadlessHost {
public:
    explicit HeadlessHost(Engine& engine, float realStep = 1.0f / 60.0f) : engine_(engine), step_(realStep) {}

    void SetInput(ScriptedInput* script) { engine_.SetInputSource(script); }
    // One frame as a host without a window runs it: the engine's step and nothing gathered for drawing.
    void Step(float realDt) { engine_.Step(realDt); }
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
