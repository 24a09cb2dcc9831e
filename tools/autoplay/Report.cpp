/*
 * Turns a list of simulated plays into balance figures and renders them as markdown tables or
 * JSON. Summarise groups the plays by level, makes a row per level, then a row per DNA and per
 * policy over all levels, and judges the aims last because they read those rows. The groups hold
 * pointers into the caller's vector, so it must stay unchanged while Summarise runs; the returned
 * report keeps none of them. Summarise leaves seconds and cpuSeconds at 0, so the caller sets them
 * before asking for the text or the JSON.
 */
#include "tools/autoplay/Report.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/autoplay/Aims.h"

namespace Autoplay {

namespace {

using Autopilot::PlayResult;

// A stop of exactly this length does not count. The 3 is also spelled out in a column heading of
// ToText and in a key of ToJson, so they change together.
constexpr double kWallStopSeconds = 3.0;
// Compared with >, so 4 firsts in 5 plays (0.8) stay below the mark and 5 in 6 (0.83) pass it.
constexpr double kDominantShare = 0.8;
constexpr double kShortest = 25.0;
constexpr double kLongest = 45.0;
constexpr double kPlaysPerCpuSecondAim = 50.0;  // how fast the balance runs must go

// Interpolates between the two sorted values around position q * (n - 1), for q from 0 to 1. With
// 10, 20, 30, 40 and q = 0.9 the position is 2.7, so the result is 30 + 10 * 0.7 = 37. The vector
// comes by value because the sort would otherwise reorder the caller's.
double Quantile(std::vector<double> v, double q) {
    // Must come before size() - 1, which wraps around for an empty vector.
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const std::size_t lo = static_cast<std::size_t>(at);
    // At q = 1 lo is already the last index, so hi may not step past it.
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// Per policy on one level, and the DNA and fixed builds that finish first in more than 80 % of their plays.
void SummarisePolicies(const std::vector<const PlayResult*>& plays, LevelRow& row) {
    std::map<std::string, std::vector<const PlayResult*>> byPolicy;
    std::map<std::string, std::pair<int, int>> byDna;  // first places, plays
    for (const PlayResult* p : plays) {
        byPolicy[p->policy].push_back(p);
        for (const std::string& dna : p->build) {
            byDna[dna].first += p->place == 1 ? 1 : 0;
            ++byDna[dna].second;
        }
    }
    for (const auto& [name, list] : byPolicy) {
        PolicyOnLevel on{name, static_cast<int>(list.size())};
        std::vector<double> times;
        int firsts = 0;
        for (const PlayResult* p : list) {
            // A play without a finish adds no time, so the median covers finishes alone, while the
            // first share below still divides by all the policy's plays.
            if (p->finished) times.push_back(p->time);
            firsts += p->place == 1 ? 1 : 0;
        }
        on.finished = static_cast<int>(times.size());
        on.median = Quantile(times, 0.5);
        on.firstShare = static_cast<double>(firsts) / std::max(1, on.plays);
        row.policies.push_back(on);
        byDna[name] = {firsts, on.plays};  // a fixed build counts like a DNA
    }
    // Runs after the policies have joined the DNA in the tally, so both are held to the same mark.
    // topBuildShare follows each eligible name, over80 takes just those past the mark, in name
    // order.
    for (const auto& [name, tally] : byDna) {
        if (!CanDominate(name)) continue;
        const double share = static_cast<double>(tally.first) / std::max(1, tally.second);
        row.topBuildShare = std::max(row.topBuildShare, share);
        if (share > kDominantShare) row.over80.push_back(name);
    }
}

LevelRow SummariseLevel(int level, const std::vector<const PlayResult*>& plays) {
    LevelRow row;
    row.level = level;
    row.plays = static_cast<int>(plays.size());
    std::vector<double> times, rivals[2];
    int walls = 0;
    std::map<std::string, std::pair<int, int>> byPolicy;  // first places, plays
    for (const PlayResult* p : plays) {
        if (p->finished) times.push_back(p->time);
        // Places 1 to 3 go to slots 0 to 2 and any other value to slot 3. The slots hold counts
        // until the division below: 8 firsts in 16 plays become 0.5.
        row.places[p->place >= 1 && p->place <= 3 ? p->place - 1 : 3] += 1.0;
        // A negative rival time means no finish and must not reach the median.
        for (int i = 0; i < 2; ++i)
            if (p->rivals[i] >= 0.0) rivals[i].push_back(p->rivals[i]);
        walls += p->longestWallStop > kWallStopSeconds ? 1 : 0;
        // && skips the counter for plays that did not get stuck, and its old value 0 picks out the
        // first stuck play in the order of the list.
        if (!p->stuck.empty() && row.stuck++ == 0) row.firstStuck = p->policy + ": " + p->stuck;
        auto& tally = byPolicy[p->policy];
        tally.first += p->place == 1 ? 1 : 0;
        ++tally.second;
    }
    row.finished = static_cast<int>(times.size());
    row.median = Quantile(times, 0.5);
    row.p90 = Quantile(times, 0.9);
    for (double& share : row.places) share /= std::max(1, row.plays);
    // Quantile gives 0 for an empty list; -1 keeps a rival that never finished apart from a real
    // time.
    for (int i = 0; i < 2; ++i) row.rivalMedian[i] = rivals[i].empty() ? -1.0 : Quantile(rivals[i], 0.5);
    row.wallShare = static_cast<double>(walls) / std::max(1, row.plays);
    for (const auto& [policy, tally] : byPolicy) {
        const double share = static_cast<double>(tally.first) / tally.second;
        // The strict comparison leaves a tie with the policy earlier in name order. The empty
        // check admits the first policy even at share 0, so a level without any first place still
        // names one.
        if (share > row.bestShare || row.bestPolicy.empty()) row.bestPolicy = policy, row.bestShare = share;
    }
    SummarisePolicies(plays, row);
    return row;
}

// How often plays holding `key` finished first, overall and level by level.
ShareRow SummariseShare(const std::string& key, const std::vector<PlayResult>& plays,
                        bool (*holds)(const PlayResult&, const std::string&)) {
    // Goes through all plays again for each key. The holds function decides which of them count,
    // so DNA and policies share the same arithmetic.
    ShareRow row;
    row.name = key;
    std::map<int, std::pair<int, int>> perLevel;
    int firsts = 0;
    for (const PlayResult& p : plays) {
        if (!holds(p, key)) continue;
        ++row.plays;
        firsts += p.place == 1 ? 1 : 0;
        auto& t = perLevel[p.level];
        t.first += p.place == 1 ? 1 : 0;
        ++t.second;
    }
    row.firstShare = static_cast<double>(firsts) / std::max(1, row.plays);
    row.levelsPlayed = static_cast<int>(perLevel.size());
    // Each level is weighed by itself: 9 firsts of 10 on one level and 5 of 10 on another give an
    // overall share of 0.7 but one level over the mark.
    for (const auto& [level, t] : perLevel)
        row.levelsOver80 += static_cast<double>(t.first) / t.second > kDominantShare ? 1 : 0;
    return row;
}

// A play counts once for a DNA, however often its build lists it.
bool HoldsDna(const PlayResult& p, const std::string& dna) {
    return std::find(p.build.begin(), p.build.end(), dna) != p.build.end();
}
bool UsesPolicy(const PlayResult& p, const std::string& policy) {
    return p.policy == policy;
}

// Reads the finished rows, so levels, dna and policies must be complete before the call.
Aims Judge(const Report& r, int levelCount) {
    Aims a;
    std::vector<double> medians;
    for (const LevelRow& l : r.levels) {
        // A level without a finish has median 0; it still enters the median of the levels and lies
        // outside the time range.
        medians.push_back(l.median);
        a.levelsInTimeRange += l.median >= kShortest && l.median <= kLongest ? 1 : 0;
        if (l.places[0] <= 0.0) a.levelsWithoutFirst.push_back(l.level);
        if (l.stuck > 0) a.levelsStuck.push_back(l.level);
    }
    a.medianOfLevels = Quantile(medians, 0.5);
    a.medianInRange = a.medianOfLevels >= kShortest && a.medianOfLevels <= kLongest;
    // Pointers spare a copy of both lists. A dominant name has plays on each level and passes the
    // mark on each, so 9 levels out of 10 are not enough.
    for (const auto* rows : {&r.dna, &r.policies})
        for (const ShareRow& s : *rows)
            if (CanDominate(s.name) && s.levelsPlayed == levelCount && s.levelsOver80 == levelCount)
                a.dominant.push_back(s.name);
    return a;
}

std::string Fixed(double v, int decimals = 1) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}
// Rounds for display only: a share of 0.804 reads 80% and is still over the mark of 0.8.
std::string Percent(double share) {
    return Fixed(share * 100.0, 0) + "%";
}

}  // namespace

// Any name but these two passes, so a new policy is treated as a fixed build unless it is added
// here.
bool CanDominate(const std::string& name) {
    return name != "greedy" && name != "random";
}

Report Summarise(const std::vector<PlayResult>& plays, const std::map<int, std::string>& names) {
    Report r;
    r.plays = static_cast<int>(plays.size());
    std::map<int, std::vector<const PlayResult*>> byLevel;
    std::set<std::string> dnas, policies;
    for (const PlayResult& p : plays) {
        // Takes the address of the caller's element, which is why the loop variable is a
        // reference; a copy would leave the pointer dangling.
        byLevel[p.level].push_back(&p);
        dnas.insert(p.build.begin(), p.build.end());
        policies.insert(p.policy);
    }
    for (const auto& [level, list] : byLevel) {
        r.levels.push_back(SummariseLevel(level, list));
        // A level missing from names keeps an empty course name.
        if (auto it = names.find(level); it != names.end()) r.levels.back().name = it->second;
    }
    for (const std::string& d : dnas) r.dna.push_back(SummariseShare(d, plays, &HoldsDna));
    for (const std::string& p : policies) r.policies.push_back(SummariseShare(p, plays, &UsesPolicy));
    // Counts the levels that have plays, so a name must pass the mark on those to be dominant.
    r.aims = Judge(r, static_cast<int>(r.levels.size()));
    return r;
}

std::string ToText(const Report& r) {
    std::string out =
        "| level | course | plays | median s | p90 s | 1st | 2nd | 3rd | no finish | rivals' median s | wall "
        "> 3 s | "
        "stuck | most firsts |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // A rival without any finish on the level shows its -1 as "-1.0".
    for (const LevelRow& l : r.levels)
        out += "| " + std::to_string(l.level) + " | " + l.name + " | " + std::to_string(l.plays) + " | " +
               Fixed(l.median) + " | " + Fixed(l.p90) + " | " + Percent(l.places[0]) + " | " +
               Percent(l.places[1]) + " | " + Percent(l.places[2]) + " | " + Percent(l.places[3]) + " | " +
               Fixed(l.rivalMedian[0]) + " / " + Fixed(l.rivalMedian[1]) + " | " + Percent(l.wallShare) +
               " | " + std::to_string(l.stuck) + " | " + l.bestPolicy + " " + Percent(l.bestShare) + " |\n";
    for (const auto& [title, rows] : {std::pair{"DNA", &r.dna}, std::pair{"policy", &r.policies}}) {
        out += std::string("\n| ") + title +
               " | plays | first | levels played | levels > 80 % first |\n|---|---|---|---|---|\n";
        for (const ShareRow& s : *rows)
            out += "| " + s.name + " | " + std::to_string(s.plays) + " | " + Percent(s.firstShare) + " | " +
                   std::to_string(s.levelsPlayed) + " | " + std::to_string(s.levelsOver80) + " |\n";
    }
    out += "\nAims:\n";
    for (const Aim& aim : ContentAims()) {
        const AimVerdict verdict = Judge(aim, r);
        out += "- " + aim.what + ": " + (verdict.met ? "met" : "NOT met") + " (" + verdict.detail + ")\n";
    }
    // Without a measured processor time the rate is 0 and the speed aim reads NOT met. 1600 plays
    // in 20 CPU-seconds make 80 and meet it.
    const double perCpuSecond = r.cpuSeconds > 0.0 ? r.plays / r.cpuSeconds : 0.0;
    out += std::to_string(r.plays) + " plays in " + Fixed(r.seconds) + " s (" +
           Fixed(r.seconds > 0.0 ? r.plays / r.seconds : 0.0) + " plays/s); " + Fixed(r.cpuSeconds) +
           " CPU-s (" + Fixed(perCpuSecond) + " plays per CPU-second; at least " +
           Fixed(kPlaysPerCpuSecondAim, 0) + ": " +
           (perCpuSecond >= kPlaysPerCpuSecondAim ? "met" : "NOT met") + ")\n";
    return out;
}

std::string ToJson(const Report& r) {
    // ordered_json keeps the keys in the order they are added.
    nlohmann::ordered_json j;
    // push_back makes the array on first use, so a report without levels has no "levels" key
    // instead of an empty list. The same goes for "dna" and "policies" below.
    for (const LevelRow& l : r.levels)
        j["levels"].push_back({{"level", l.level},
                               {"course", l.name},
                               {"plays", l.plays},
                               {"finished", l.finished},
                               {"medianSeconds", l.median},
                               {"p90Seconds", l.p90},
                               {"placeShares", {l.places[0], l.places[1], l.places[2], l.places[3]}},
                               {"rivalMedianSeconds", {l.rivalMedian[0], l.rivalMedian[1]}},
                               {"wallStopOver3sShare", l.wallShare},
                               {"stuck", l.stuck},
                               {"firstStuck", l.firstStuck},
                               {"mostFirsts", {{"policy", l.bestPolicy}, {"share", l.bestShare}}}});
    for (const auto& [key, rows] : {std::pair{"dna", &r.dna}, std::pair{"policies", &r.policies}})
        for (const ShareRow& s : *rows)
            j[key].push_back({{"name", s.name},
                              {"plays", s.plays},
                              {"firstShare", s.firstShare},
                              {"levelsPlayed", s.levelsPlayed},
                              {"levelsOver80PercentFirst", s.levelsOver80}});
    const Aims& a = r.aims;
    // These lists are assigned whole, so an empty one appears as [].
    j["aims"] = {{"medianOfLevelsSeconds", a.medianOfLevels},       {"medianIn25To45s", a.medianInRange},
                 {"levelsIn25To45s", a.levelsInTimeRange},          {"dominant", a.dominant},
                 {"levelsWithoutFirstPlace", a.levelsWithoutFirst}, {"levelsStuck", a.levelsStuck}};
    j["plays"] = r.plays;
    j["seconds"] = r.seconds;
    // Indents by two spaces, and throws if a string such as a course name is not valid UTF-8.
    return j.dump(2);
}

}  // namespace Autoplay
