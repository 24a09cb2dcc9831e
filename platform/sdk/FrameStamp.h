#pragma once
// When something happened: frame number, game time and real time of the running engine (all 0 without one).
#include <cstdint>

namespace engine {

struct FrameStamp {
    std::int64_t frame = 0;
    double time = 0.0;
    double realTime = 0.0;

    static FrameStamp Now();
};

}  // namespace engine
