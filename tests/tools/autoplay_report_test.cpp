// autoplay's report: the page's table of aims holds one row per level with each aim's cell judged on that
// level, and the chart and page follow the policies of the plays, whatever their names.
#if GS_AUTOPLAY_REPORT
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "desktop/Png.h"
#include "tools/autoplay/Aims.h"
#include "tools/autoplay/Report.h"

namespace Autoplay {
namespace {

Autopilot::PlayResult Play(int level, const std::string& policy, double time, int place,
                           std::vector<std::string> build = {"DinoFoot"}) {
    Autopilot::PlayResult p;
    p.level = level;
    p.policy = policy;
    p.build = std::move(build);
    p.finished = place > 0;
    p.time = place > 0 ? time : 0.0;
    p.place = place;
    return p;
}

// Level 3 meets every aim (no build or DNA wins more than half its plays there); level 4 is too long and
// never won; at level 5 the runner build wins every play.
std::vector<Autopilot::PlayResult> Plays() {
    return {Play(3, "greedy", 30, 1),
            Play(3, "runner", 32, 2),
            Play(3, "idle", 34, 1, {"DinoFly"}),
            Play(3, "runner", 28, 1),
            Play(3, "idle", 36, 2, {"DinoFly"}),
            Play(3, "greedy", 31, 2),
            Play(4, "greedy", 61, 2),
            Play(4, "runner", 70, 0),
            Play(4, "idle", 65, 3, {"DinoFly"}),
            Play(4, "greedy", 62, 2),
            Play(5, "runner", 30, 1, {"DinoLong"}),
            Play(5, "runner", 31, 1, {"DinoLong"}),
            Play(5, "greedy", 33, 2, {"DinoFly"})};
}

// The cells of the row of `level` in the page's levels table, after the leading columns.
std::vector<std::string> AimCells(const std::string& html, int level) {
    const std::regex row("<tr><td>" + std::to_string(level) + "</td>(.*?)</tr>");
    std::smatch m;
    if (!std::regex_search(html, m, row)) return {};
    const std::string cells = m[1];
    std::vector<std::string> marks;
    const std::regex mark("<td class=\"(met|failed)\">&#100(03|07);</td>");
    for (auto it = std::sregex_iterator(cells.begin(), cells.end(), mark); it != std::sregex_iterator(); ++it)
        marks.push_back((*it)[1]);
    return marks;
}

TEST(AutoplayReport, ThePageHasARowPerLevelWithEachAimJudgedThere) {
    const Report report = Summarise(Plays(), {{3, "Good"}, {4, "Long"}, {5, "Won"}});
    const std::string html = ToHtml(report, ChartPng(report));
    const std::vector<Aim>& aims = ContentAims();
    const std::vector<std::string> good = AimCells(html, 3), bad = AimCells(html, 4);
    ASSERT_EQ(good.size(), aims.size()) << html;
    ASSERT_EQ(bad.size(), aims.size());
    const std::vector<std::string> won = AimCells(html, 5);
    ASSERT_EQ(won.size(), aims.size());
    for (std::size_t i = 0; i < aims.size(); ++i) {
        EXPECT_EQ(good[i], "met") << aims[i].name;
        // Level 4: 62 s median and no first place, but nobody wins too often and nobody is stuck.
        const bool long4 = aims[i].name == "25-45 s" || aims[i].name == "1st reachable";
        EXPECT_EQ(bad[i], long4 ? "failed" : "met") << aims[i].name;
        // Level 5: the runner build and the DNA it holds win every play of theirs.
        EXPECT_EQ(won[i], aims[i].name == "no build > 80 %" ? "failed" : "met") << aims[i].name;
    }
    EXPECT_NE(html.find("data:image/png;base64,iVBORw0KGgo"), std::string::npos) << "the chart is not inside";
    EXPECT_EQ(html.find("src=\"http"), std::string::npos) << "the page loads something from outside";
}

TEST(AutoplayReport, EveryPolicyOfThePlaysGetsItsOwnMarkerColourInTheChart) {
    const Report report = Summarise(Plays(), {});
    std::set<std::string> names;
    for (const ShareRow& p : report.policies) names.insert(p.name);
    EXPECT_EQ(names, (std::set<std::string>{"greedy", "idle", "runner"}));

    engine::desktop::RgbaImage chart;
    std::string error;
    ASSERT_TRUE(engine::desktop::DecodePng(ChartPng(report), chart, &error)) << error;
    // The first three marker colours are in the chart, the fourth (no fourth policy) is not.
    const unsigned colours[] = {0xD62728, 0xFF7F0E, 0x2CA02C, 0x9467BD};
    for (int k = 0; k < 4; ++k) {
        bool found = false;
        for (std::size_t i = 0; i + 3 < chart.pixels.size() && !found; i += 4)
            found = chart.pixels[i] == (colours[k] >> 16) &&
                    chart.pixels[i + 1] == ((colours[k] >> 8) & 0xFF) &&
                    chart.pixels[i + 2] == (colours[k] & 0xFF);
        EXPECT_EQ(found, k < 3) << "marker colour " << k;
    }
}

}  // namespace
}  // namespace Autoplay
#endif
