#pragma once
// What is at stake in a race, read off many plays: how often each lab policy finishes first, level by level
// and overall, how far first and second are apart at the finish, how often two runners cross the line in
// the same frame, and whether the race's aims hold (each marked met or NOT met).
#include <map>
#include <string>
#include <vector>

#include "tools/autopilot/Autopilot.h"

namespace Autoplay {

struct StakesAim {
    std::string text;    // what should hold
    std::string figure;  // what the plays show
    bool met = false;
};

struct Stakes {
    std::vector<std::string> policies;                        // in the order of Autopilot::PolicyNames
    std::map<int, std::map<std::string, double>> firstShare;  // level -> policy -> share of first places
    std::map<std::string, double> overallFirst;  // policy -> share of first places over all levels
    std::map<int, double> medianTime;            // level -> median finish time of the player
    double medianGap = 0.0;                      // seconds between first and second at the finish
    double sameFrameShare = 0.0;                 // races where two runners finish in the same frame
    int races = 0;
    std::vector<StakesAim> aims;
};

Stakes JudgeStakes(const std::vector<Autopilot::PlayResult>& plays);

/// The first-place table (a row per level, a column per policy, the overall row last), the gap and
/// same-frame figures, and the aims with their verdicts.
std::string StakesText(const Stakes& s);
std::string StakesJson(const Stakes& s);

}  // namespace Autoplay
