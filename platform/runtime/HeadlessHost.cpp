/*
 * Drives the engine a whole number of frames at the host's fixed step.
 */
#include "platform/runtime/HeadlessHost.h"

#include <cmath>

namespace engine {

void HeadlessHost::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step(step_);
}

bool HeadlessHost::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step(step_);
        if (condition()) return true;
    }
    return false;
}

void HeadlessHost::RunSeconds(float seconds) {
    // Subtracting 1e-4 absorbs rounding: a quotient of 60.00001 gives 60 frames, while 60.5 gives
    // 61.
    RunFrames(static_cast<int>(std::ceil(seconds / step_ - 1e-4f)));
}

}  // namespace engine
