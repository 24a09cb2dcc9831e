/*
 * Holds the table of aims and judges a report against it. An aim with its own overall function
 * gives its verdict from figures the report already holds; the others are met when their test
 * passes on every level. The same entries carry the bands for the chart, so the time limits are
 * shared by the per-level test and the drawing.
 */
#include "tools/autoplay/Aims.h"

#include <cstdio>

namespace Autoplay {

namespace {

// The aim's name and sentence spell these limits out as text, so a change here must be made there
// too.
constexpr double kShortestSeconds = 25.0;
constexpr double kLongestSeconds = 45.0;
// Sets only the band on the chart; the verdicts read the report's `over80` and `dominant` lists.
constexpr double kDominantFirstShare = 0.8;

std::string Joined(const std::vector<std::string>& items) {
    std::string s;
    for (const std::string& item : items) s += (s.empty() ? "" : ", ") + item;
    return s.empty() ? "none" : s;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

bool InTimeRange(double seconds) {
    return seconds >= kShortestSeconds && seconds <= kLongestSeconds;
}

AimVerdict MedianOfLevels(const Report& r) {
    return {r.aims.medianInRange, "median of the levels " + Seconds(r.aims.medianOfLevels) + "; " +
                                      std::to_string(r.aims.levelsInTimeRange) + " of " +
                                      std::to_string(r.levels.size()) + " levels inside"};
}

AimVerdict NoBuildDominates(const Report& r) {
    return {r.aims.dominant.empty(), "first in > 80 % on every level: " + Joined(r.aims.dominant)};
}

}  // namespace

// An empty overall function makes Judge go level by level, and an empty band draws nothing.
const std::vector<Aim>& ContentAims() {
    static const std::vector<Aim> aims = {
        {"25-45 s", "the median finish time lies in 25-45 s",
         [](const LevelRow& l) { return InTimeRange(l.median); }, MedianOfLevels,
         AimBand{ChartPanel::FinishTime, kShortestSeconds, kLongestSeconds, true}},
        {"no build > 80 %",
         "no DNA or fixed build finishes first in more than 80 % of its plays (on a level; the aim fails "
         "when one does so on every level)",
         [](const LevelRow& l) { return l.over80.empty(); }, NoBuildDominates,
         AimBand{ChartPanel::Places, kDominantFirstShare, 1.0, false}},
        {"1st reachable",
         "some play finishes first",
         [](const LevelRow& l) { return l.places[0] > 0.0; },
         {},
         std::nullopt},
        {"none stuck",
         "no policy gets stuck",
         [](const LevelRow& l) { return l.stuck == 0; },
         {},
         std::nullopt},
    };
    return aims;
}

// A report without levels meets each aim that has no overall function, as no level fails it.
AimVerdict Judge(const Aim& aim, const Report& report) {
    if (aim.overall) return aim.overall(report);
    std::vector<std::string> failing;
    for (const LevelRow& l : report.levels)
        if (!aim.holdsOn(l)) failing.push_back(std::to_string(l.level));
    return {failing.empty(), "levels where it fails: " + Joined(failing)};
}

}  // namespace Autoplay
