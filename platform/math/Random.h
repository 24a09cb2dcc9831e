#pragma once
#include <cstdint>

#include "platform/math/Vector2.h"

namespace engine {

// The one seedable generator of the game (PCG32), the same sequence on every platform.
class Random {
public:
    static void InitState(std::uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [a, b].
    static float Range(float a, float b);
    // Float in [0, 1].
    static float value();
    static Vector2 insideUnitCircle();

private:
    static std::uint32_t Next();
    static std::uint64_t state_;
};

}  // namespace engine
