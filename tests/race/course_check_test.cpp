// The course checker: broken course files give one line naming the file and the place, and a sound course
// built into a level is broken in one way at a time to show that each fault a runner would meet is found.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/spline/Node.h"
#include "platform/spline/SplineComputer.h"
#include "race/ActionRoad.h"
#include "race/CourseBuilder.h"
#include "race/CourseCheck.h"
#include "race/LevelValues.h"
#include "race/RoadNode.h"

namespace GenoSprint {
namespace {

// The folder given to the tool as its resource root, and the root the built level is read from.
// Course names such as Levels/Good are resolved below it.
const std::string kFixtures = std::string(GS_TEST_DATA_DIR) + "/courses";

// What one run of the tool gave: its exit code and its standard output, one entry per line without
// the newline. The code stays -1 if the tool could not be started or did not exit normally, so it
// cannot pass for one of the codes expected here.
struct ToolRun {
    int exit = -1;
    std::vector<std::string> lines;
};

ToolRun RunChecker(const std::string& arguments) {
    ToolRun run;
    // The command goes through the shell, which splits the arguments at spaces, so a path with a
    // space in it would need quoting. Standard error is dropped so that `lines` holds only the
    // fault report.
    const std::string command = std::string(GS_BIN_DIR) + "/coursecheck " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    // One read takes at most 511 characters, so an entry is a whole line only up to that length.
    // The last line may come without a newline, hence the test before the pop.
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        std::string line = buffer.data();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
    }
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code itself, so the code has to be unpacked; a
    // tool ended by a signal gives -1.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CourseChecker, EachBrokenFileGivesOneLineWithItsPlace) {
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"MinesAcross",
         "Levels/MinesAcross.json: sections[1].mines[0]: no lane is left free past the hazards at 5"},
        {"BranchBlocked",
         "Levels/BranchBlocked.json: sections[1].right[0].obstacles[0]: no lane is left free past the "
         "hazards at 6"},
        {"BeamBlocked",
         "Levels/BeamBlocked.json: sections[1].mines[0]: no lane is left free past the hazards at 6"},
        {"NoLength", "Levels/NoLength.json: sections[1].length: missing"},
        {"NoSuchCourse", "Levels/NoSuchCourse.json: file: missing"},
    };
    // Files are named without .json, while the fault lines name them with it. The whole output is
    // compared, so a second line or a stray message fails the case just as a wrong place would.
    for (const auto& c : cases) {
        const ToolRun run = RunChecker("--resources " + kFixtures + " Levels/" + c.file);
        EXPECT_EQ(run.exit, 2) << c.file;
        EXPECT_EQ(run.lines, std::vector<std::string>{c.line}) << c.file;
    }
}

TEST(CourseChecker, PassesASoundCourseAndReportsEveryFaultOfSeveralFiles) {
    // The sound course is first run alone, so that its silence in the longer run below can be
    // relied on.
    EXPECT_EQ(RunChecker("--resources " + kFixtures + " Levels/Good").exit, 0);
    const ToolRun run =
        RunChecker("--resources " + kFixtures + " Levels/Good Levels/NoLength Levels/MinesAcross");
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{"Levels/NoLength.json: sections[1].length: missing",
                                        "Levels/MinesAcross.json: sections[1].mines[0]: no lane is "
                                        "left free past the hazards at 5"}))
        << "one line per fault in the order of the files, none for the sound course";
}

TEST(CourseChecker, FilesGivenByTheirOwnPathAreCheckedAndNamedSo) {
    // Without --resources and with full paths, the fault line must begin with the path exactly as
    // it was given.
    const std::string good = kFixtures + "/Levels/Good.json", broken = kFixtures + "/Levels/NoLength.json";
    EXPECT_EQ(RunChecker(good).exit, 0);
    const ToolRun run = RunChecker(good + " " + broken);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.lines, std::vector<std::string>{broken + ": sections[1].length: missing"});
}

TEST(CourseChecker, TheShippedCoursesPass) {
    // With no arguments the tool has to find the shipped courses by itself.
    const ToolRun run = RunChecker("");
    EXPECT_EQ(run.exit, 0);
    // Each fault becomes its own failure, so the test log shows what is wrong with a course and
    // not just the exit code.
    if (run.exit != 0)
        for (const std::string& line : run.lines) ADD_FAILURE() << line;
}

// [SECTION] faults of the built level

class BuiltLevel : public ::testing::Test {
public:  // the break cases reach the level through the helpers
    void SetUp() override {
        // EachBreakIsFound calls SetUp again for every case, when the root already points at the
        // fixtures. Saving only the first time keeps the real root for TearDown; saving it again
        // would leave later tests reading from the fixtures.
        if (shipped_.empty()) shipped_ = engine::Resources::root();
        engine::Resources::SetRoot(kFixtures);
        std::vector<std::string> errors;
        course_ = ReadCourse("Levels/Good", errors);
        ASSERT_TRUE(course_) << (errors.empty() ? "" : errors.front());
        level_ = &BuildCourse(*course_);
        // The checker counts a last track without an end trigger as a fault, so the trigger is set
        // before the level can pass as sound.
        level_->SetEndTrigger();
    }
    void TearDown() override { engine::Resources::SetRoot(shipped_); }

    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        // The file name is only the label in front of each fault. The list starts empty on every
        // call, so faults of an earlier check never carry over.
        CheckBuiltLevel(*level_, "Good.json", faults);
        return faults;
    }
    // Knows the fork by its two crosses, one for each side. Once a test has cut that list to one
    // entry this no longer finds it and throws, which gtest reports as a failure.
    RoadNode& Fork() const {
        for (RoadNode* road : level_->gameObject().GetComponentsInChildren<RoadNode>())
            if (road->nodeCrosses.size() == 2) return *road;
        throw std::runtime_error("the course has no fork");
    }
    // Searches only below the current level's object by the track's full name, such as "1 Fork
    // left 0 Swim", so after a rebuild it gives the new level's track.
    engine::SplineComputer& Track(const std::string& name) const {
        for (engine::SplineComputer* t :
             level_->gameObject().GetComponentsInChildren<engine::SplineComputer>())
            if (t->gameObject().name() == name) return *t;
        throw std::runtime_error("no track " + name);
    }
    ActionRoad& Climb() const { return *Track("2 Climb").gameObject().GetComponent<ActionRoad>(); }

    // The engine is declared before the host because the host is constructed with a reference to
    // it and must be destroyed first.
    engine::Engine engine_;
    engine::HeadlessHost host_{engine_};
    std::string shipped_;
    std::optional<Course> course_;
    LevelValues* level_ = nullptr;
};

TEST_F(BuiltLevel, EachBreakIsFound) {
    // The starting point for all cases: if the untouched level already had a fault, no result
    // below would mean anything.
    ASSERT_EQ(Faults(), std::vector<std::string>{}) << "the sound course";
    // Each case does one kind of damage and lists the exact faults it must cause. The level is
    // passed in rather than captured, because it is built anew after this table has been made.
    const struct {
        const char* what;
        std::function<void(BuiltLevel&)> breakIt;
        std::vector<std::string> faults;
    } cases[] = {
        {"the fork's right side leads back",
         [](BuiltLevel& t) { t.Fork().nodeCrosses[1].connector = 0; },
         {"Good.json: junction 'Fork 0': the right side from track '0 Run' does not lead onto the start of "
          "another "
          "track"}},
        {"the fork's left side names a connection it lacks",
         [](BuiltLevel& t) { t.Fork().nodeCrosses[0].connector = 7; },
         {"Good.json: junction 'Fork 0': the left side names connection 7 of 3"}},
        {"the climb leads nowhere",
         [](BuiltLevel& t) { t.Climb().nextSpline = nullptr; },
         {"Good.json: track '2 Climb': the climb has no track to continue on"}},
        {"the climb continues below its wall",
         [](BuiltLevel& t) { t.Climb().nextSpline = &t.Track("0 Run"); },
         {"Good.json: track '2 Climb': the climb's next track does not start above its wall"}},
        {"the beam's markers are swapped",
         [](BuiltLevel& t) {
             // Only the positions are exchanged, not the entries, so the list keeps its order
             // while the places along the track run backwards.
             auto& markers = t.Track("3 Balance").triggerGroups()[0].triggers;
             std::swap(markers[0].position, markers[1].position);
         },
         {"Good.json: track '3 Balance': its section markers are not in order along the track"}},
        {"the finish lost its end trigger",
         [](BuiltLevel& t) { t.Track("4 Finish").SetTriggerGroups({}); },
         {"Good.json: track '4 Finish': the last track has no end trigger"}},
        {"the swim branch ends without joining the course",
         [](BuiltLevel& t) {
             engine::SplineComputer& swim = t.Track("1 Fork left 0 Swim");
             // The node at the swim track's last point, where the branch meets the rest of the
             // course.
             engine::Node* node = swim.GetNode(swim.pointCount() - 1);
             node->RemoveConnection(swim, swim.pointCount() - 1);
             // The crosses name connections by index, so the list is rewritten after one
             // connection is gone. This takes away the swim's way on without leaving a wrong
             // index, which would be reported as a different fault.
             node->gameObject().GetComponent<RoadNode>()->nodeCrosses = {{1, NodeDirection::None}};
         },
         {"Good.json: track '1 Fork left 0 Swim': does not lead to the finish"}},
    };
    for (const auto& c : cases) {
        // Builds a new level for every case, so that the damage of one does not add to the next.
        SetUp();
        c.breakIt(*this);
        // The whole list is compared: the damage must give this fault and bring no others with it.
        EXPECT_EQ(Faults(), c.faults) << c.what;
    }
}

TEST_F(BuiltLevel, ATrackNoJunctionLeadsToIsUnreachable) {
    engine::SplineComputer& swim = Track("1 Fork left 0 Swim");
    // This must come before the crosses are changed, since Fork() recognises the junction by its
    // two crosses and could not find it afterwards.
    Fork().gameObject().GetComponent<engine::Node>()->RemoveConnection(swim, 0);
    // The fork had three connections; without the swim two are left, and index 1 is now the right
    // side's track. The junction itself is sound again, so the only fault left is the track that
    // nothing leads to.
    Fork().nodeCrosses = {{1, NodeDirection::Right}};
    const std::vector<std::string> faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "Good.json: track '1 Fork left 0 Swim': cannot be reached from the first track");
}

}  // namespace
}  // namespace GenoSprint
