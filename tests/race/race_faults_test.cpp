// Broken courses and the race's sound behaviour where the rules run out: a missing level template, a rival
// without open slots, more arrivals than podium places, more riders than zipline carriers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "lab/LabHooks.h"
#include "lab/ValuesScript.h"
#include "monetization/GameManager.h"
#include "platform/runtime/HeadlessHost.h"
#include "race/Course.h"
#include "race/EndMechanic.h"
#include "race/LevelManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "race/RaceScene.h"
#include "race/ZiplineScript.h"

namespace GenoSprint::testing {
namespace {

// Gives the errors one per line, with "parsed" in front if the course was accepted. A case that is
// wrongly accepted therefore shows that word in its failure message.
std::string Faults(const std::string& text) {
    std::vector<std::string> errors;
    const bool ok = ParseCourse(text, "Levels/L9.json", errors).has_value();
    std::string all = ok ? "parsed" : "";
    for (const std::string& e : errors) all += e + "\n";
    return all;
}

TEST(CourseFile, FaultsNameTheFileAndTheField) {
    // The expected text only has to appear somewhere in the errors, so many cases leave out the
    // file name. Neighbouring cases part similar faults: 1e999 does not fit a double and fails as
    // JSON, while 1e300 does and fails on the range of the field; a wall at 9 lies past the end of
    // its section of length 8.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"[1]", "Levels/L9.json: file: not a JSON object"},
        {"{\"start\": [0, 1e999, 0]}",
         "Levels/L9.json: file: parse error at line 1, column 19: number overflow"},
        {"{\"start\": [0, 1e300, 0]}", "Levels/L9.json: start[1]: must lie between -10000 and 10000"},
        {"{\"start\": [0, 0, \"far\"]}", "Levels/L9.json: start[2]: expected a number"},
        {"{\"start\": [0, 0]}", "Levels/L9.json: start: expected [x, y, z]"},
        {R"({"sections": [{"kind": "finish", "length": 5}], "laps": 2})",
         "Levels/L9.json: laps: unknown field"},
        {R"({"sections": [{"kind": "sprint", "length": 5}]})", "sections[0].kind: expected one of"},
        {R"({"sections": [{"kind": "run"}, {"kind": "finish", "length": 5}]})",
         "sections[0].length: missing"},
        {R"({"sections": [{"kind": "run", "length": "far"}, {"kind": "finish", "length": 5}]})",
         "sections[0].length: expected a number"},
        {R"({"sections": [{"kind": "run", "length": 8, "walls": [{"at": 9}]}, {"kind": "finish", "length": 5}]})",
         "sections[0].walls[0].at: must lie between 0 and 8"},
        {R"({"sections": [{"kind": "run", "length": 8, "mines": [{"at": 2, "x": 4}]}, {"kind": "finish", "length": 5}]})",
         "sections[0].mines[0].x: must lie between -2.5 and 2.5"},
        {R"({"sections": [{"kind": "run", "length": 8}]})",
         "sections[0].kind: the last section must be the finish"},
        {R"({"sections": [{"kind": "run", "length": 8}, {"kind": "fork", "left": [{"kind": "run", "length": 4}],
             "right": [{"kind": "run", "length": 5}]}, {"kind": "finish", "length": 5}]})",
         "sections[1].right: must be as long as the left branch"},
        {R"({"sections": [{"kind": "climb", "length": 8}, {"kind": "finish", "length": 5}]})",
         "sections[0].height: missing"},
        {R"({"sections": [{"kind": "run", "length": 8}, {"kind": "climb", "length": 4, "height": 2},
             {"kind": "fork", "left": [{"kind": "run", "length": 4}], "right": [{"kind": "run", "length": 4}]},
             {"kind": "finish", "length": 5}]})",
         "sections[2].kind: a climb must lead onto a single track, not a fork"},
    };
    for (const auto& c : cases) EXPECT_NE(Faults(c.text).find(c.fault), std::string::npos) << Faults(c.text);
}

// Sections of one kind and length, comma-separated, as the inside of a list.
std::string Runs(int count, int length) {
    // Runs(2, 8) gives two run sections of length 8 with a comma between them and none at either
    // end, so the caller can place the list in any brackets.
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? ", " : "") + std::string(R"({"kind": "run", "length": )") + std::to_string(length) + "}";
    return list;
}

// Adds the finish that a course must end with. It counts towards the limits: one more section and
// 5 more units than the list passed in, which must not be empty.
std::string CourseOf(const std::string& sections) {
    return R"({"sections": [)" + sections + R"(, {"kind": "finish", "length": 5}]})";
}

// Forks inside forks, `depth` deep, as a section of a course.
std::string NestedForks(int depth) {
    std::string text;
    // Each pass writes a complete right branch and leaves the left one open for the next fork. The
    // innermost left branch gets a plain run, and the second loop closes every open list and
    // object.
    for (int i = 0; i < depth; ++i)
        text += R"({"kind": "fork", "right": [{"kind": "run", "length": 4}], "left": [)";
    text += R"({"kind": "run", "length": 4})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// What a course may take is bounded: each oversized course is refused with one fault naming its field.
TEST(CourseFile, OversizedCoursesAreRefusedWithOneFault) {
    // Each text breaks one limit. Three runs of 1000 and the finish of 5 make 3005 units; 150 runs
    // and the finish make 151 sections. With branches counted, a run, a fork, the finish and twice
    // 60 runs make 123, although the outer list has only three.
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"NestedForks", CourseOf(Runs(1, 8) + ", " + NestedForks(2000)),
         "Levels/L9.json: sections[1].left[0].kind: a fork cannot stand inside a branch"},
        {"LongerThanAPhoneDraws", CourseOf(Runs(3, 1000)),
         "Levels/L9.json: sections: the course is 3005 units long, more than the 2000 a course may have"},
        {"TooManySections", CourseOf(Runs(150, 2)),
         "Levels/L9.json: sections: has 151 sections, more than the 100 a course may have"},
        {"TooManySectionsWithTheBranches",
         CourseOf(Runs(1, 8) + R"(, {"kind": "fork", "left": [)" + Runs(60, 1) + R"(], "right": [)" +
                  Runs(60, 1) + "]}"),
         "Levels/L9.json: sections: the course has 123 sections with its branches, more than the 100"},
        {"TooManyMines",
         CourseOf(R"({"kind": "run", "length": 8, "mines": [)" +
                  [] {
                      std::string mines;
                      // Builds 101 equal mines, one above the limit, all at a valid place so that
                      // only their number is at fault.
                      for (int i = 0; i < 101; ++i) mines += (i ? ", " : "") + std::string(R"({"at": 1})");
                      return mines;
                  }() +
                  "]}"),
         "Levels/L9.json: sections[0].mines: has 101 entries, more than the 100 a section may hold"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(ParseCourse(c.text, "Levels/L9.json", errors).has_value()) << c.name;
        // Exactly one error is allowed: 2000 nested forks must not give a line each. The
        // conditional keeps the message from calling front() on an empty list.
        ASSERT_EQ(errors.size(), 1u) << c.name << ": " << (errors.empty() ? "" : errors.front());
        EXPECT_NE(errors.front().find(c.fault), std::string::npos) << c.name << ": " << errors.front();
    }
}

TEST(CourseFile, EveryShippedCourseParses) {
    for (int n = 0; n < CountShippedLevels(); ++n) {
        // TemplatePath gives the same path the race would load for level n, so naming and contents
        // are checked together.
        const std::string path = LevelManager::TemplatePath(n);
        EXPECT_TRUE(LoadCourse(path).has_value()) << path;
    }
    // A file that is not there gives an empty result, which the loop above depends on to tell good
    // from bad.
    EXPECT_FALSE(LoadCourse("Levels/NoSuchCourse").has_value());
}

class RaceFaults : public ::testing::Test {
protected:
    // The level number and the owned items are statics that outlive the fixture, so they are put
    // back for the tests that follow in the same process.
    void TearDown() override {
        StandardAssets::Values::currentLevel = 0;
        EndItemState::ResetToDefaults();
    }
    engine::Engine engine_;
    engine::HeadlessHost host_{engine_};
};

TEST_F(RaceFaults, AMissingLevelTemplateFallsBackToTheFirst) {
    StandardAssets::Values::currentLevel = 995;
    engine::GameObject& g = engine::GameObject::Create("Levels");
    // The object is switched off while the component is added, so LevelManager does its work at
    // SetActive(true), when levelCount has been set. Added to an active object, it would start
    // with the default count.
    g.SetActive(false);
    auto& levels = g.AddComponent<LevelManager>();
    // The count lies above 995, so the level number itself is in range and only the file is
    // lacking.
    levels.levelCount = 997;  // Levels/L995 does not ship
    g.SetActive(true);
    EXPECT_EQ(levels.levelName, 0) << "the events name the course raced, not the one missing";
    ASSERT_TRUE(levels.obj.has_value()) << "no race was built";
    EXPECT_EQ(levels.obj->file, "Levels/L0.json");
    ASSERT_NE(LevelValues::scr, nullptr);
    EXPECT_NE(LevelValues::scr->firstSpline.get(), nullptr);
    EXPECT_NE(LevelValues::scr->lastSpline.get(), nullptr);
}

// A course a designer raced in one session is not raced in the next session of the process: the next one
// races the level's own course, as a fresh process would.
TEST_F(RaceFaults, ADesignedCourseEndsWithItsSession) {
    // Course 3 stands in for a designer's course because its file differs from that of level 0: if
    // it survived the reset, the file name checked at the end would give it away.
    LevelManager::designedCourse = LoadCourse(LevelManager::TemplatePath(3));
    ASSERT_TRUE(LevelManager::designedCourse.has_value());
    // The step under test: it has to clear the static designedCourse before the next LevelManager
    // is switched on.
    ResetProcess();
    StandardAssets::Values::currentLevel = 0;
    engine::GameObject& g = engine::GameObject::Create("Levels");
    g.SetActive(false);
    auto& levels = g.AddComponent<LevelManager>();
    levels.levelCount = 21;
    g.SetActive(true);
    ASSERT_TRUE(levels.obj.has_value()) << "no race was built";
    EXPECT_EQ(levels.obj->file, "Levels/L0.json");
}

TEST_F(RaceFaults, ARivalStopsChoosingWhenItsOpenSlotsRunOut) {
    // The pool offers one part for each of six slots, all the same DinoFoot, so a single owned
    // item makes every slot's part available.
    auto& pool = engine::GameObject::Create("Pool").AddComponent<ValuesScript>();
    for (BodyType slot :
         {BodyType::Arm, BodyType::Back, BodyType::Foot, BodyType::Head, BodyType::Tail, BodyType::Chest})
        pool.bodys.push_back({slot, {{0, DNA::DinoFoot}}});
    EndItemState::haveItems = {"DinoFoot"};
    auto& values = engine::GameObject::Create("Level").AddComponent<LevelValues>();
    // Six parts wanted, five slots open to rivals: five chosen, and the loop ends.
    EXPECT_EQ(values.ChooseRivalParts(6).size(), 5u);
    EndItemState::haveItems = {};
    // Three parts are wanted and none can be had; the call has to return an empty list rather than
    // go on looking.
    EXPECT_TRUE(values.ChooseRivalParts(3).empty()) << "nothing owned: every slot is skipped";
}

TEST_F(RaceFaults, ArrivalsBeyondThePodiumAreIgnored) {
    engine::GameObject& podium = engine::GameObject::Create("Podium");
    // Three cylinders are three podium places; the fourth body below is the one too many.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Cylinder", &podium.transform());
    auto& finish = engine::GameObject::Create("Finish").AddComponent<EndMechanic>();
    finish.cylinderHolder = &podium.transform();
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 4; ++i) {
        bodies.push_back(&engine::GameObject::Create("Body"));
        finish.ReachedEnd(bodies.back()->transform());
    }
    EXPECT_EQ(finish.counter, 3);
    // The third arrival keeps its place: the fourth neither raises the counter nor takes over the
    // last entry.
    EXPECT_EQ(finish.dinos[2].get(), &bodies[2]->transform());
    host_.RunFrames(5);  // the three podium slots move on; the fourth body is left where it stands
}

TEST_F(RaceFaults, RidersBeyondTheZiplineCarriersAreRefused) {
    engine::GameObject& g = engine::GameObject::Create("Zipline");
    auto& zip = g.AddComponent<ZiplineScript>();
    // A single carrier, so the second rider is already beyond the number that can be taken.
    zip.zipline.push_back(&engine::GameObject::Create("Carrier", &g.transform()).transform());
    zip.trZiplineEnd = &engine::GameObject::Create("End", &g.transform()).transform();
    host_.RunFrames(1);
    auto& a = engine::GameObject::Create("A").AddComponent<PlayerScript>();
    auto& b = engine::GameObject::Create("B").AddComponent<PlayerScript>();
    zip.Enter(a);
    zip.Enter(b);
    EXPECT_EQ(zip.used, 1);
    // The carrier still belongs to the first rider and was not handed on to the second.
    EXPECT_EQ(zip.follower[0].get(), &a);
    // Frames after the refusal show that the zipline keeps running with one rider aboard and one
    // turned away.
    host_.RunFrames(2);
}

// The race's hooks reach into the scene of the session that connected them; the reset between sessions
// takes them down even in a process that never connected the other subsystems' resets.
TEST(RaceState, TheResetBetweenSessionsDisconnectsTheRacesHooks) {
    ConnectRace();
    // Makes sure the hook was set to begin with; otherwise the checks below would hold even if the
    // reset did nothing.
    ASSERT_TRUE(LabHooks::handOver);
    ResetProcess();
    EXPECT_FALSE(LabHooks::handOver);
    EXPECT_FALSE(LabHooks::equipRivals);
    EXPECT_FALSE(LevelNumbers::source);
}

}  // namespace
}  // namespace GenoSprint::testing
