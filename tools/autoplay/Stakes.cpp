/*
 * Judges how contested the races are, from the same plays as the balance report. JudgeStakes
 * tallies first places and finish times in one pass, turns them into shares and medians, adds the
 * finish gap and ties, and judges the aims last, because they read all the other figures.
 * StakesText and StakesJson then render the result without computing anything new. Figures for a
 * policy that has no plays are marked by values outside 0 to 1, which the verdicts rely on.
 */
#include "tools/autoplay/Stakes.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Autoplay {

namespace {

using Autopilot::PlayResult;

// These limits are shares from 0 to 1 and inclusive, except kFixedOnEveryCourse, which a build
// must exceed. JudgeAims repeats the numbers in its aim texts, so change both together.
constexpr double kIdleOverall = 0.15;
constexpr double kIdleOnACourse = 0.40;
constexpr double kGreedyOverall = 0.80;
constexpr double kRandomLow = 0.30;
constexpr double kRandomHigh = 0.60;
constexpr double kFixedOnEveryCourse = 0.60;
constexpr double kGapLow = 0.5;
constexpr double kGapHigh = 3.0;
constexpr double kSameFrame = 0.05;
constexpr double kShortest = 25.0;
constexpr double kLongest = 45.0;
// Matched against the policy names of the plays; a build without plays is passed over.
const char* const kFixedBuilds[] = {"runner", "swimmer", "climber", "brute", "flyer"};

// An even count averages the two middle values: 26, 30, 34, 40 give 32. An empty list gives 0,
// which the limits on gap and time both reject.
double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
}

std::string Fixed(double v, int decimals = 1) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}
// Rounds for display while the verdicts compare the full value: 0.153 reads 15 % but misses a
// limit of 0.15.
std::string Percent(double share) {
    return Fixed(share * 100.0, 0) + " %";
}

// The finish times and frames of the runners that finished a race, the player's first.
struct Finishes {
    std::vector<double> times;
    std::vector<int> frames;
};
// A player without a finish is left out, so the first entry can be a rival's.
Finishes FinishesOf(const PlayResult& p) {
    Finishes f;
    // The comma puts both pushes under the one condition, which keeps times and frames equally
    // long.
    if (p.finished) f.times.push_back(p.time), f.frames.push_back(p.frame);
    for (int i = 0; i < 2; ++i)
        if (p.rivals[i] >= 0.0) f.times.push_back(p.rivals[i]), f.frames.push_back(p.rivalFrames[i]);
    return f;
}

void GapAndTies(const std::vector<PlayResult>& plays, Stakes& s) {
    std::vector<double> gaps;
    int ties = 0;
    for (const PlayResult& p : plays) {
        Finishes f = FinishesOf(p);
        // With fewer than two finishers there is no gap and no possible tie, so the play is not
        // counted as a race either.
        if (f.times.size() < 2) continue;
        ++s.races;
        // Times and frames are sorted separately and lose their pairing, which does no harm: the
        // gap needs times alone, the tie frames alone. Times 30.2, 28.9 and 31.0 give a gap of
        // 1.3.
        std::sort(f.times.begin(), f.times.end());
        gaps.push_back(f.times[1] - f.times[0]);
        std::sort(f.frames.begin(), f.frames.end());
        // Sorting has put equal frames side by side. A tie for second place counts too, and three
        // runners in one frame are still one tied race.
        ties += std::adjacent_find(f.frames.begin(), f.frames.end()) != f.frames.end() ? 1 : 0;
    }
    s.medianGap = Median(gaps);
    s.sameFrameShare = s.races ? static_cast<double>(ties) / s.races : 0.0;
}

void AddAim(Stakes& s, std::string text, std::string figure, bool met) {
    s.aims.push_back({std::move(text), std::move(figure), met});
}

// Finds the highest first share of the policy on any level and stores that level. Without plays it
// returns -1 and leaves level as it was; on equal shares the lower level number stays.
double Worst(const Stakes& s, const std::string& policy, int& level) {
    double worst = -1.0;
    for (const auto& [l, shares] : s.firstShare)
        if (auto it = shares.find(policy); it != shares.end() && it->second > worst)
            worst = it->second, level = l;
    return worst;
}
// Finds the lowest first share of the policy on any level. It starts at 2, above every real share,
// so a result over 1 means the policy has no plays.
double Best(const Stakes& s, const std::string& policy, int& level) {
    double best = 2.0;
    for (const auto& [l, shares] : s.firstShare)
        if (auto it = shares.find(policy); it != shares.end() && it->second < best)
            best = it->second, level = l;
    return best;
}

void JudgeAims(Stakes& s) {
    // Gives -1 for a policy without plays. That fails the lower limits for greedy and random by
    // itself, while idle, which has only upper limits, needs the extra check for >= 0.
    const auto overall = [&s](const char* p) {
        const auto it = s.overallFirst.find(p);
        return it == s.overallFirst.end() ? -1.0 : it->second;
    };
    int at = -1;
    // Has to be a statement of its own: it sets at, and the order in which the arguments of the
    // call below are evaluated is not fixed.
    const double idleWorst = Worst(s, "idle", at);
    AddAim(s, "idle first in at most 15 % overall and on no course in more than 40 %",
           Percent(overall("idle")) + " overall, at most " + Percent(idleWorst) + " (level " +
               std::to_string(at) + ")",
           overall("idle") >= 0.0 && overall("idle") <= kIdleOverall && idleWorst <= kIdleOnACourse);
    AddAim(s, "the build the course asks for, with steering (greedy), first in at least 80 % overall",
           Percent(overall("greedy")), overall("greedy") >= kGreedyOverall);
    AddAim(s, "a random build first in 30-60 %", Percent(overall("random")),
           overall("random") >= kRandomLow && overall("random") <= kRandomHigh);
    std::string dominant, lows;
    for (const char* build : kFixedBuilds) {
        // The lowest share settles the question for all levels: shares of 0.70, 0.65 and 0.90 have
        // a low of 0.65, so each is above 0.60. Only levels the build has plays on are looked at.
        const double low = Best(s, build, at);
        if (low > 1.0) continue;
        lows += std::string(lows.empty() ? "" : ", ") + build + " " + Percent(low);
        if (low > kFixedOnEveryCourse) dominant += std::string(dominant.empty() ? "" : ", ") + build;
    }
    AddAim(s, "no fixed build first in more than 60 % of plays on every course",
           "lowest share per build: " + (lows.empty() ? std::string("none played") : lows), dominant.empty());
    // Without races the gap is 0, below the lower limit, so the aim is not met.
    AddAim(s, "median gap between first and second at the finish 0.5-3 s", Fixed(s.medianGap, 2) + " s",
           s.medianGap >= kGapLow && s.medianGap <= kGapHigh);
    // The share is also 0 when there are no races, hence the check that there was at least one.
    AddAim(s, "two runners finishing in the same frame in at most 5 % of races",
           Percent(s.sameFrameShare) + " of " + std::to_string(s.races) + " races",
           s.races > 0 && s.sameFrameShare <= kSameFrame);
    std::string outside;
    for (const auto& [level, t] : s.medianTime)
        if (t < kShortest || t > kLongest)
            outside += (outside.empty() ? "" : ", ") + std::to_string(level) + " (" + Fixed(t) + " s)";
    AddAim(s, "every level's median finish time in 25-45 s",
           outside.empty() ? std::to_string(s.medianTime.size()) + " levels inside" : "outside: " + outside,
           !s.medianTime.empty() && outside.empty());
}

}  // namespace

Stakes JudgeStakes(const std::vector<PlayResult>& plays) {
    Stakes s;
    std::map<int, std::map<std::string, std::pair<int, int>>> tally;  // level -> policy -> firsts, plays
    std::map<std::string, std::pair<int, int>> overall;
    std::map<int, std::vector<double>> times;
    for (const PlayResult& p : plays) {
        // References into a std::map stay valid when other entries are added, so both tallies can
        // be held at once.
        auto& t = tally[p.level][p.policy];
        auto& o = overall[p.policy];
        const int first = p.place == 1 ? 1 : 0;
        t.first += first, ++t.second, o.first += first, ++o.second;
        if (p.finished) times[p.level].push_back(p.time);
    }
    // Follows the order of PolicyNames rather than that of the map, since this list sets the
    // columns of the table.
    for (const std::string& name : Autopilot::PolicyNames())
        if (overall.count(name)) s.policies.push_back(name);
    // An entry exists only once a play has been counted in it, so the divisor is at least 1.
    for (const auto& [level, byPolicy] : tally)
        for (const auto& [policy, t] : byPolicy)
            s.firstShare[level][policy] = static_cast<double>(t.first) / t.second;
    for (const auto& [policy, o] : overall) s.overallFirst[policy] = static_cast<double>(o.first) / o.second;
    // Mixes the finishes of all policies. A level appears here only if the player finished on it
    // at least once.
    for (const auto& [level, list] : times) s.medianTime[level] = Median(list);
    GapAndTies(plays, s);
    JudgeAims(s);
    return s;
}

std::string StakesText(const Stakes& s) {
    std::string out = "\nFirst places per level and policy:\n\n| level |";
    // Grows together with the heading, because a markdown table needs as many rule cells as
    // columns.
    std::string rule = "|---|";
    for (const std::string& p : s.policies) out += " " + p + " |", rule += "---|";
    out += "\n" + rule + "\n";
    for (const auto& [level, shares] : s.firstShare) {
        out += "| " + std::to_string(level) + " |";
        for (const std::string& p : s.policies) {
            // A dash marks a policy without plays on this level, as opposed to 0 % for one that
            // never came first.
            const auto it = shares.find(p);
            out += " " + (it == shares.end() ? std::string("-") : Percent(it->second)) + " |";
        }
        out += "\n";
    }
    out += "| overall |";
    // at() throws for a missing policy; JudgeStakes lists only policies that have an overall
    // share.
    for (const std::string& p : s.policies) out += " " + Percent(s.overallFirst.at(p)) + " |";
    out += "\n\nMedian gap first to second at the finish: " + Fixed(s.medianGap, 2) +
           " s; two runners in the same frame: " + Percent(s.sameFrameShare) + " of " +
           std::to_string(s.races) + " races\n\nRace aims:\n";
    for (const StakesAim& a : s.aims)
        out += "- " + a.text + ": " + (a.met ? "met" : "NOT met") + " (" + a.figure + ")\n";
    return out;
}

std::string StakesJson(const Stakes& s) {
    nlohmann::ordered_json j;
    j["policies"] = s.policies;
    for (const auto& [level, shares] : s.firstShare) {
        nlohmann::ordered_json row{{"level", level}};
        // Keys come in name order here; the "policies" list above carries the display order.
        for (const auto& [p, v] : shares) row["firstShare"][p] = v;
        j["levels"].push_back(row);
    }
    for (const auto& [p, v] : s.overallFirst) j["overallFirstShare"][p] = v;
    j["medianGapSeconds"] = s.medianGap;
    j["sameFrameShare"] = s.sameFrameShare;
    j["races"] = s.races;
    for (const StakesAim& a : s.aims)
        j["aims"].push_back({{"aim", a.text}, {"figure", a.figure}, {"met", a.met}});
    return j.dump(2);
}

}  // namespace Autoplay
