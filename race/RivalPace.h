#pragma once
// How strong the two rivals start on a level: the lab's rival start stats, raised with the level (the
// difficulty curve over the courses and beyond), each rival with a strong stat of its own so that the two
// are opponents of their own and not one clone mirrored. The same level gives the same rivals, so a replay
// of a level (same seed and touches) races the same opponents.
#include <cstdint>

#include "lab/DNA.h"

namespace GenoSprint {

struct RivalPace {
    /// Points added to every stat (Run: half of them) per level, up to `rampLevels`; half as many per level
    /// after that.
    float perLevel = 0.5f;
    int rampLevels = 30;
    /// Points on the rival's own strong stat.
    std::int32_t strong = 10;
    /// The right rival's start lies this many points above the left one's on every stat.
    std::int32_t rightAhead = 3;
};

/// The start stats of one rival on `level` (0-based): `base` with the level's ramp and the rival's strong
/// stat (which of the five, by the level and the side).
StatList RivalStartStats(const StatList& base, std::int32_t level, bool right, const RivalPace& pace = {});

/// The stat a rival is strong at on `level`; the two rivals of a level differ, and neither is strong at Run.
StatType RivalStrongStat(std::int32_t level, bool right);

}  // namespace GenoSprint
