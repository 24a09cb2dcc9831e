#include "race/RivalPace.h"

#include <algorithm>
#include <cmath>

namespace GenoSprint {

StatType RivalStrongStat(std::int32_t level, bool right) {
    // A fixed walk over the five stats, the two rivals never on the same one.
    // Never Run: on the early courses the lab offers little more than legs, and a rival faster on every
    // stretch would leave no way to win.
    constexpr StatType kOrder[] = {StatType::Strength, StatType::Swim, StatType::Climb, StatType::Fly};
    const std::int32_t n = static_cast<std::int32_t>(std::size(kOrder));
    const std::int32_t at = (std::max(level, 0) + (right ? 2 : 0)) % n;
    return kOrder[at];
}

StatList RivalStartStats(const StatList& base, std::int32_t level, bool right, const RivalPace& pace) {
    const std::int32_t l = std::max(level, 0);
    const float ramp = pace.perLevel * static_cast<float>(std::min(l, pace.rampLevels)) +
                       pace.perLevel * 0.5f * static_cast<float>(std::max(l - pace.rampLevels, 0));
    const std::int32_t ahead = right ? pace.rightAhead : 0;
    const std::int32_t raise = static_cast<std::int32_t>(std::lround(ramp)) + ahead;
    // The right rival's lead lies in the stats the course sections ask for, hardly in Run (one point, so
    // that the two do not cross the line in one frame): on the first courses legs are all the lab offers,
    // and a rival faster on every stretch would leave no way to win.
    const std::int32_t runRaise = static_cast<std::int32_t>(std::lround(ramp * 0.5f)) + (right ? 1 : 0);
    const StatType strong = RivalStrongStat(l, right);
    StatList stats = base;
    // Run grows at half the rate: the player's legs are the slowest to improve.
    for (Stats& s : stats)
        s.value += (s.type == StatType::Run ? runRaise : raise) + (s.type == strong ? pace.strong : 0);
    return stats;
}

}  // namespace GenoSprint
