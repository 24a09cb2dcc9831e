#pragma once
// The balance report of many plays: per level the finish times, places, rivals' times and wall stops; per
// DNA and per lab policy how often a build holding it finishes first; and which of the content's aims hold.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/autopilot/Autopilot.h"

namespace Autoplay {

/// One lab policy's plays of one level.
struct PolicyOnLevel {
    std::string name;
    int plays = 0;
    int finished = 0;
    double median = 0.0;  // of its finish times; 0 without a finish
    double firstShare = 0.0;
};

struct LevelRow {
    int level = 0;
    std::string name;
    int plays = 0;
    int finished = 0;
    double median = 0.0;
    double p90 = 0.0;
    double places[4] = {};  // share of plays in 1st, 2nd, 3rd place and without a finish
    double rivalMedian[2] = {-1.0, -1.0};
    double wallShare = 0.0;  // plays where one wall held the player more than 3 s
    int stuck = 0;
    std::string firstStuck;
    std::string bestPolicy;  // the policy that finished first most often
    double bestShare = 0.0;
    std::vector<PolicyOnLevel> policies;  // in name order
    std::vector<std::string> over80;      // DNA and fixed builds first in more than 80 % of their plays here
    double topBuildShare = 0.0;           // the highest first share of a DNA or fixed build here
};

struct ShareRow {
    std::string name;
    int plays = 0;
    double firstShare = 0.0;
    int levelsPlayed = 0;
    int levelsOver80 = 0;  // levels where builds holding it finished first in more than 80 % of their plays
};

struct Aims {
    double medianOfLevels = 0.0;
    int levelsInTimeRange = 0;
    bool medianInRange = false;
    std::vector<std::string> dominant;  // DNA or policies first in more than 80 % on every level
    std::vector<int> levelsWithoutFirst;
    std::vector<int> levelsStuck;
};

struct Report {
    std::vector<LevelRow> levels;
    std::vector<ShareRow> dna;
    std::vector<ShareRow> policies;
    Aims aims;
    double seconds = 0.0;     // wall time of all plays
    double cpuSeconds = 0.0;  // processor time the workers used (user and system)
    int plays = 0;
};

Report Summarise(const std::vector<Autopilot::PlayResult>& plays, const std::map<int, std::string>& names);

/// Whether a DNA or policy name can dominate: the choosing players ("greedy", "random") adapt to each
/// course, so only DNA and fixed builds count.
bool CanDominate(const std::string& name);

std::string ToText(const Report& report);
std::string ToJson(const Report& report);
/// The chart as a PNG: finish time per level (median bars, 90th percentile ticks, each policy's median)
/// above the places per level (shares, each policy's first share), the aims as bands, a title, axes with
/// units, level numbers and a legend. Its text is drawn with the DejaVu face.
std::vector<std::uint8_t> ChartPng(const Report& report);

/// A page that opens in any browser without other files: the chart, the aims with their verdicts, and the
/// table of levels with a column per aim.
std::string ToHtml(const Report& report, const std::vector<std::uint8_t>& chartPng);

}  // namespace Autoplay
