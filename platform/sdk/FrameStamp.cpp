/*
 * Reads the current engine's frame counter and clocks, taking unscaled time as real time.
 */
#include "platform/sdk/FrameStamp.h"

#include "platform/runtime/Engine.h"

namespace engine {

FrameStamp FrameStamp::Now() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    const TimeState& t = engine->time();
    return {t.frameCount, t.time, t.unscaledTime};
}

}  // namespace engine
