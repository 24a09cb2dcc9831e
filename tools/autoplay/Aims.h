#pragma once
// The content's aims that autoplay judges, one entry each: a level's cell in the report's tables, the verdict
// over all levels, and the band the chart draws for it. Adding an aim is adding an entry to ContentAims().
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/Report.h"

namespace Autoplay {

enum class ChartPanel { FinishTime, Places };

struct AimBand {
    ChartPanel panel = ChartPanel::FinishTime;
    double low = 0.0, high = 0.0;  // seconds on the time panel, shares (0 .. 1) on the places panel
    bool inside = true;            // true: the aim is to be inside the band; false: to stay out of it
};

struct AimVerdict {
    bool met = false;
    std::string detail;
};

struct Aim {
    std::string name;  // short, for table headers: "25-45 s"
    std::string what;  // the sentence: "the median finish time of a level lies in 25-45 s"
    std::function<bool(const LevelRow&)> holdsOn;
    std::function<AimVerdict(const Report&)> overall;  // empty: met when it holds on every level
    std::optional<AimBand> band;
};

const std::vector<Aim>& ContentAims();

/// The aim's verdict over all levels of the report.
AimVerdict Judge(const Aim& aim, const Report& report);

}  // namespace Autoplay
