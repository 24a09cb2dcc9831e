// The shipped lab set and the checks that name a bad entry.
#include <gtest/gtest.h>

#include <vector>

#include "lab/LabContent.h"
#include "lab/LabScene.h"
#include "platform/core/Log.h"

namespace GenoSprint {
namespace {

// One DNA value stands for no part, hence kDnaCount - 1. As the loader refuses a part offered
// twice, equal totals mean that each part is offered once, either as common or as epic.
TEST(LabContentFiles, ShippedSetLoadsCleanAndOffersEveryDnaOnce) {
    engine::LogCapture log;
    const LabContent c = LoadShippedLabContent();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines()[0].text);
    EXPECT_EQ(c.dnas.size(), static_cast<std::size_t>(kDnaCount - 1));
    EXPECT_EQ(c.common.size() + c.epic.size(), c.dnas.size());
    EXPECT_GE(c.pages.size(), 5u);
    // The first page must be open from the start, so that a new player has a page to use.
    EXPECT_EQ(c.pages.front().levelUnlock, 0);
    // Every ability has parts that favour it, and some parts cost another ability.
    for (int t = 0; t < kStatTypeCount; ++t) {
        bool favoured = false;
        // A bonus of at least 20 counts as favouring the stat; smaller ones don't.
        for (const DnaKind& k : c.dnas)
            for (const Stats& s : k.stats)
                favoured = favoured || (s.type == static_cast<StatType>(t) && s.value >= 20);
        EXPECT_TRUE(favoured) << ToString(static_cast<StatType>(t));
    }
    int tradeOffs = 0;
    // Adds 1 for each negative bonus, so this counts single costs, not parts.
    for (const DnaKind& k : c.dnas)
        for (const Stats& s : k.stats) tradeOffs += s.value < 0;
    EXPECT_GT(tradeOffs, 5);
    for (const ContainerEntry& e : c.common) EXPECT_LT(e.levelUnlock, 41);
}

// Costs count against gains: Swim +20 with Run -5 nets 15.
int NetGain(const DnaKind& k) {
    int sum = 0;
    for (const Stats& s : k.stats) sum += s.value;
    return sum;
}

// A stat that a part doesn't list counts as 0, so an unlisted stat still beats a cost of -5 in
// Covers.
int Bonus(const DnaKind& k, StatType t) {
    for (const Stats& s : k.stats)
        if (s.type == t) return s.value;
    return 0;
}

// a is at least as good as b in every stat.
bool Covers(const DnaKind& a, const DnaKind& b) {
    // Equal values count as covered, so a part covers itself and two parts with the same stats
    // cover each other. A part with only Run +20 covers one with Run +20 and Swim -5, but not the
    // other way round.
    for (int t = 0; t < kStatTypeCount; ++t)
        if (Bonus(a, static_cast<StatType>(t)) < Bonus(b, static_cast<StatType>(t))) return false;
    return true;
}

// A later unlock is a reward: it nets at least what every earlier one nets, more than the first ones, and no
// part of a slot is as good as another of that slot in every stat, so each one is the best for some course.
TEST(LabContentFiles, EveryUnlockIsWorthHavingAndEveryPartATradeOff) {
    const LabContent c = LoadShippedLabContent();
    // Common and epic offers are judged together, so an epic part must also be worth its later
    // unlock.
    std::vector<ContainerEntry> offers = c.common;
    offers.insert(offers.end(), c.epic.begin(), c.epic.end());
    for (const ContainerEntry& later : offers)
        for (const ContainerEntry& earlier : offers) {
            // Parts with the same unlock level are not compared, as neither is the later one; this
            // also leaves out each offer paired with itself.
            if (earlier.levelUnlock >= later.levelUnlock) continue;
            // Find can be dereferenced here because the loader drops an offer whose DNA has no
            // kind.
            const DnaKind& l = *c.Find(later.dna);
            const DnaKind& e = *c.Find(earlier.dna);
            EXPECT_GE(NetGain(l), NetGain(e))
                << ToString(later.dna) << " (level index " << later.levelUnlock << ") nets less than "
                << ToString(earlier.dna) << " (level index " << earlier.levelUnlock << ")";
            // Against the parts open from the start a tie is not enough: the later one must net
            // more.
            if (earlier.levelUnlock == 0) {
                EXPECT_GT(NetGain(l), NetGain(e)) << ToString(later.dna) << " is no gain over a first part";
            }
        }
    // The loops visit each pair in both orders, so one call to Covers per visit is enough. Parts
    // of different slots are not compared, as they don't compete for a place.
    for (const DnaKind& a : c.dnas)
        for (const DnaKind& b : c.dnas)
            if (a.dna != b.dna && a.bodyType == b.bodyType) {
                EXPECT_FALSE(Covers(a, b))
                    << ToString(a.dna) << " is as good as " << ToString(b.dna) << " in every stat";
            }
}

// Each bad entry breaks a different rule and must cost only itself. The reported index is the
// position in the file, not in the list of kept entries, so an author can find the line.
TEST(LabContentFiles, BadEntriesAreNamedAndSkipped) {
    LabContent c;
    engine::LogCapture log;
    ASSERT_TRUE(ParseLabDna(R"({"dna":[
        {"dna":"DinoFoot","bodyType":"Foot","stats":{"Run":20}},
        {"dna":"DinoFoo","bodyType":"Foot"},
        {"dna":"DinoFoot","bodyType":"Foot"},
        {"dna":"DinoShell","bodyType":"Belly"},
        {"dna":"DinoTail","bodyType":"Tail","stats":{"Speed":3}},
        {"dna":"DinoFly","bodyType":"Back","liquid":"blue"}]})",
                            "lab/dna", c));
    // One good entry stays, and each of the five bad ones logs exactly one error.
    EXPECT_EQ(c.dnas.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
    EXPECT_TRUE(log.Contains("lab/dna: dna[1]: 'dna' has unknown value \"DinoFoo\""));
    EXPECT_TRUE(log.Contains("dna[2]: DNA \"DinoFoot\" is listed twice"));
    EXPECT_TRUE(log.Contains("dna[3]: 'bodyType' has unknown value \"Belly\""));
    EXPECT_TRUE(log.Contains("dna[4]: 'stats' has unknown stat \"Speed\""));
    EXPECT_TRUE(log.Contains("dna[5]: 'liquid' is not a colour"));

    // The same content goes on to the next parser, which checks offers against the kinds read
    // before; the DNA must therefore be parsed first. The log is cleared so that old lines cannot
    // satisfy the new checks.
    log.Clear();
    ASSERT_TRUE(ParseLabContainers(
        R"({"common":[{"dna":"DinoFoot","levelUnlock":0},{"dna":"DinoHorn","levelUnlock":2},
        {"dna":"DinoFoot","levelUnlock":1}],"epic":[{"dna":"DinoFoot"}]})",
        "lab/containers", c));
    // DinoHorn is a known DNA name but has no kind in this content, so its offer is dropped with a
    // different message from a misspelt name.
    EXPECT_EQ(c.common.size(), 1u);
    EXPECT_TRUE(c.epic.empty());
    EXPECT_TRUE(log.Contains("common[1]: DNA \"DinoHorn\" has no kind in the DNA file"));
    EXPECT_TRUE(log.Contains("common[2]: DNA \"DinoFoot\" is offered twice"));
    EXPECT_TRUE(log.Contains("epic[0]: 'levelUnlock' missing"));

    log.Clear();
    ASSERT_TRUE(
        ParseLabRivals(R"({"bodys":[{"bodyType":"Arm","dnas":[{"dna":"DinoFoot"}]}]})", "lab/rivals", c));
    // A bad rival part is dropped but its body entry stays, with an empty list.
    EXPECT_TRUE(c.rivals[0].dnas.empty());
    EXPECT_TRUE(log.Contains("bodys[0].dnas[0]: DNA \"DinoFoot\" grows in slot Foot, not Arm"));

    log.Clear();
    // Only text that isn't JSON makes the parser return false; bad entries still return true.
    // Columns count from 1, so column 4 is the "o" of "not".
    EXPECT_FALSE(ParseLabSkins("{ not json", "lab/skins", c));
    EXPECT_TRUE(log.Contains("lab/skins: file: parse error at line 1, column 4: syntax error"));
}

// A skin file is bounded by what the lab's scroller shows: pages past the cap and over-long boards are
// refused with one line each, and the pages before them stay.
TEST(LabContentFiles, SkinPagesAndBoardsAreCapped) {
    // Builds 40 valid pages with unlock levels 0 to 39, so nothing but their number can be
    // refused.
    std::string pages;
    for (int i = 0; i < 40; ++i)
        pages += std::string(i ? "," : "") + R"({"skin":"Green","levelUnlock":)" + std::to_string(i) + "}";
    // Run stands twice, which makes six bars for five stats.
    const std::string longBoard =
        R"({"skin":"Red","levelUnlock":1,"board":["Run","Run","Swim","Fly","Climb","Strength"]})";
    const struct {
        const char* name;
        std::string json;
        std::size_t pagesKept;
        const char* error;
    } cases[] = {
        {"ManyPages", R"({"pages":[)" + pages + "]}", LabContent::kMostPages,
         "lab/skins: pages: has 40 pages; only the first 16 are used"},
        {"LongBoard", R"({"pages":[{"skin":"Green","levelUnlock":0},)" + longBoard + "]}", 1,
         "lab/skins: pages[1]: 'board' has 6 bars, more than the 5 stats"},
    };
    for (const auto& c : cases) {
        LabContent content;
        engine::LogCapture log;
        ASSERT_TRUE(ParseLabSkins(c.json, "lab/skins", content)) << c.name;
        // Too many pages are cut from the end, which keeps the first 16. A page with too long a
        // board is dropped whole instead of being shortened, so only the page before it stays.
        EXPECT_EQ(content.pages.size(), c.pagesKept) << c.name;
        EXPECT_TRUE(log.Contains(c.error))
            << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
        // The 24 surplus pages share a single error line.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.name;
        ASSERT_FALSE(content.pages.empty()) << c.name;
        EXPECT_EQ(content.pages.front().levelUnlock, 0) << c.name;
    }
}

// Numbers beyond what the game can use, or beyond 32 bits, are refused with the file, the field and the
// range, and the entry is skipped; nothing wraps around.
TEST(LabContentFiles, NumbersOutsideTheirRangeAreNamedWithTheRange) {
    using Parser = bool (*)(std::string_view, std::string_view, LabContent&);
    // The four parsers have the same signature, so one table and one loop can drive them all.
    struct Case {
        Parser parse;
        const char* file;
        const char* json;
        const char* error;
    };
    // Several numbers would look valid if cut to 32 bits: 4294967296 would become 0, and
    // 4294967606 would become 310, a legal rotation. The messages must therefore show the number
    // as written. 1e999 fits no double, so the JSON reader itself stops and the error names the
    // file instead of an entry.
    const Case cases[] = {
        {&ParseLabContainers, "lab/containers",
         R"({"common":[{"dna":"DinoFoot","levelUnlock":2147483647}],"epic":[]})",
         "lab/containers: common[0]: 'levelUnlock' is 2147483647, outside 0 to 9999"},
        {&ParseLabContainers, "lab/containers",
         R"({"common":[],"epic":[{"dna":"DinoFoot","levelUnlock":4294967296}]})",
         "lab/containers: epic[0]: 'levelUnlock' is 4294967296, outside 0 to 9999"},
        {&ParseLabContainers, "lab/containers",
         R"({"common":[{"dna":"DinoFoot","levelUnlock":18446744073709551615}],"epic":[]})",
         "lab/containers: common[0]: 'levelUnlock' is 18446744073709551615, outside 0 to 9999"},
        {&ParseLabContainers, "lab/containers",
         R"({"common":[{"dna":"DinoFoot","levelUnlock":-1}],"epic":[]})",
         "lab/containers: common[0]: 'levelUnlock' is -1, outside 0 to 9999"},
        {&ParseLabDna, "lab/dna",
         R"({"dna":[{"dna":"DinoHorn","bodyType":"Head","stats":{"Strength":2147483647}}]})",
         "lab/dna: dna[0]: 'stats.Strength' is 2147483647, outside -1000 to 1000"},
        {&ParseLabDna, "lab/dna",
         R"({"dna":[{"dna":"DinoHorn","bodyType":"Head","stats":{"Run":-4294967297}}]})",
         "lab/dna: dna[0]: 'stats.Run' is -4294967297, outside -1000 to 1000"},
        {&ParseLabDna, "lab/dna", R"({"dna":[{"dna":"DinoHorn","bodyType":"Head","rotate":4294967606}]})",
         "lab/dna: dna[0]: 'rotate' is 4294967606, outside -360 to 360"},
        {&ParseLabDna, "lab/dna", R"({"startStats":{"Swim":1001},"dna":[]})",
         "lab/dna: startStats: 'startStats.Swim' is 1001, outside 0 to 1000"},
        {&ParseLabRivals, "lab/rivals",
         R"({"bodys":[{"bodyType":"Foot","dnas":[{"dna":"DinoFoot","level":10000}]}]})",
         "lab/rivals: bodys[0].dnas[0]: 'level' is 10000, outside 0 to 9999"},
        {&ParseLabSkins, "lab/skins", R"({"pages":[{"levelUnlock":9223372036854775807,"skin":"Green"}]})",
         "lab/skins: pages[0]: 'levelUnlock' is 9223372036854775807, outside 0 to 9999"},
        {&ParseLabSkins, "lab/skins", "{\"pages\":\n[{\"levelUnlock\": 1e999}]}",
         "lab/skins: file: parse error at line 2, column 22: number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        LabContent content;
        // Gives DinoFoot a kind first, so the offers and rivals below can fail only on their
        // number. It runs before the capture starts, which keeps its own messages out of the
        // count.
        ASSERT_TRUE(ParseLabDna(R"({"dna":[{"dna":"DinoFoot","bodyType":"Foot"}]})", "lab/dna", content));
        engine::LogCapture log;
        // The result is not checked, because the table mixes readable files with one that cannot
        // be parsed.
        c.parse(c.json, c.file, content);
        EXPECT_TRUE(log.Contains(c.error)) << c.json << "\n"
                                           << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.json;
        // An error line alone is not enough: the refused offer must be absent, and no page may
        // keep a number above the range.
        for (const ContainerEntry& e : content.common) EXPECT_NE(e.dna, DNA::DinoFoot) << c.json;
        for (const SkinPage& page : content.pages) EXPECT_LE(page.levelUnlock, 9999) << c.json;
    }
}

// Numbers beyond 32 bits are refused instead of wrapping round.
TEST(LabContentFiles, NumbersBeyond32BitsAreNamedAndSkipped) {
    LabContent c;
    engine::LogCapture log;
    // Cut to 32 bits, 4294967316 would be 20, an ordinary bonus that nobody would notice. The good
    // entry comes after the bad one, to show that reading goes on.
    ASSERT_TRUE(ParseLabDna(R"({"dna":[
        {"dna":"DinoFoot","bodyType":"Foot","stats":{"Run":4294967316}},
        {"dna":"DinoTail","bodyType":"Tail"}]})",
                            "lab/dna", c));
    ASSERT_EQ(c.dnas.size(), 1u);
    EXPECT_EQ(c.dnas[0].dna, DNA::DinoTail);
    EXPECT_TRUE(log.Contains("dna[0]: 'stats.Run' is 4294967316, outside -1000 to 1000"));

    log.Clear();
    // DinoTail is the kind that survived above, so only the number can be at fault. Wrapped round,
    // it would be 0 and open the container from the start.
    ASSERT_TRUE(ParseLabContainers(R"({"common":[{"dna":"DinoTail","levelUnlock":4294967296}],"epic":[]})",
                                   "lab/containers", c));
    EXPECT_TRUE(c.common.empty());
    EXPECT_TRUE(log.Contains("common[0]: 'levelUnlock' is 4294967296, outside 0 to 9999"));
}

TEST(LabContentFiles, MissingFilesStillGiveAUsableLab) {
    engine::LogCapture log;
    // The reader finds no file at all. The defaults still give each stat a start value and the lab
    // one page, so the board and the skin pages have something to show.
    const LabContent c = LoadLabContent([](std::string_view) { return std::optional<std::string>{}; });
    EXPECT_EQ(c.startStats.size(), static_cast<std::size_t>(kStatTypeCount));
    EXPECT_EQ(c.pages.size(), 1u);
    EXPECT_TRUE(log.Contains("lab/dna: file not found"));
}

}  // namespace
}  // namespace GenoSprint
