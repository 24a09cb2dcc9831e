/*
 * Draws integers, floats and points from one shared 64-bit state. Each draw advances it through
 * Next, so adding, removing or reordering calls changes the results that follow.
 */
#include "platform/math/Random.h"

namespace engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

std::uint64_t Random::state_ = 0x853c49e6748fea9bULL;

void Random::InitState(std::uint64_t seed) {
    // Stepping before and after adding the seed mixes it into the state before the first draw.
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // With rot = 0 the mask avoids a shift by 32, which is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the distribution uniform.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t r;
    do {
        // For span 10 the limit is 4294967290; higher draws would favour small remainders.
        r = Next();
    } while (r >= limit);
    return minInclusive + static_cast<int>(r % span);
}

float Random::value() {
    // 24 bits fit a float exactly, and the largest gives 1.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
