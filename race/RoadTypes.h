#pragma once
// The kinds of course section and of junction branch, and the steering range each branch side allows.
#include <cstdint>

namespace GenoSprint {

enum class RoadType : std::int32_t { Normal = 0, Climb = 1, Swim = 2, Laufband = 3, Balance = 4 };

enum class NodeDirection : std::int32_t { None = 0, Right = 1, Left = 2 };

struct LateralRange {
    float xMin = -2.0f;
    float xMax = 2.0f;
};

/// The steering range on a branch of that side: the whole track for None, the outer part of it otherwise.
/// False for a value outside the enumeration.
constexpr bool ClampFor(NodeDirection direction, LateralRange& out) {
    switch (direction) {
        case NodeDirection::None:
            out = {-2.0f, 2.0f};
            return true;
        case NodeDirection::Right:
            out = {0.5f, 2.0f};
            return true;
        case NodeDirection::Left:
            out = {-2.0f, -0.5f};
            return true;
    }
    return false;
}

}  // namespace GenoSprint
