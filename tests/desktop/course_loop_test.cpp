// The course designer's loop: the file read and checked, read again when it changes, its findings shown,
// and a broken edit keeping the last good course in the race; and the game racing the file at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "desktop/CourseLoop.h"
#include "desktop/Overlays.h"
#include "desktop/bench/XvfbSession.h"
#include "platform/runtime/HeadlessHost.h"
#include "race/LevelManager.h"

namespace engine::desktop {
namespace {

namespace fs = std::filesystem;

const std::string kCourses = std::string(GS_TEST_DATA_DIR) + "/courses/Levels/";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CourseLoopTest : public ::testing::Test {
protected:
    // The process id and test name keep tests running side by side out of each other's folders;
    // clearing first removes what an earlier run with the same id left.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("gs_course_loop_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = (dir_ / "L3.json").string();
    }
    void TearDown() override {
        // The course is static state that outlives the fixture, so without this reset a later test
        // in the same process would start with this one's course.
        GenoSprint::LevelManager::designedCourse.reset();
        fs::remove_all(dir_);
    }
    // Stands in for the designer saving the file: the path stays the same and only the content
    // changes, which is why an existing file must be overwritten.
    void Edit(const std::string& fixture) {
        fs::copy_file(kCourses + fixture, file_, fs::copy_options::overwrite_existing);
    }
    // Enough frames for the loop to look at the file once.
    static void LookOnce(CourseLoop& loop) {
        for (int i = 0; i < 40; ++i) loop.Frame();
    }
    // Looks for the text as a part of any note, so tests depend neither on the order of the notes
    // nor on the words around it.
    static bool Shows(const CourseLoop& loop, const std::string& text) {
        for (const std::string& note : loop.Notes())
            if (note.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::string file_;
    DialogOverlay dialog_;
    Engine engine_;
    // Built from the engine, so it has to be declared after it; members are constructed in this
    // order and destroyed in reverse.
    HeadlessHost host_{engine_};
};

TEST_F(CourseLoopTest, AChangedFileIsReadAgainWithTheCheckersFindingsAndABrokenOneKeepsTheLastGoodRace) {
    Edit("Good.json");
    CourseLoop loop(file_, GS_BIN_DIR, dialog_);
    loop.Load();
    // Fatal, because the checks further down reach through the optional to the course's name.
    ASSERT_TRUE(GenoSprint::LevelManager::designedCourse.has_value());
    EXPECT_TRUE(Shows(loop, "read 1x")) << loop.Notes()[0];
    EXPECT_TRUE(Shows(loop, "checker: nothing found"));

    // The read count in the notes is the evidence: it must still be 1 after a look at an unchanged
    // file, and it goes up by one with each edit below.
    LookOnce(loop);
    EXPECT_TRUE(Shows(loop, "read 1x")) << "read again though the file did not change";

    Edit("MinesAcross.json");  // reads, but the checker finds the road closed
    LookOnce(loop);
    EXPECT_TRUE(Shows(loop, "read 2x")) << loop.Notes()[0];
    EXPECT_TRUE(Shows(loop, "checker: sections[1].mines[0]: no lane is left free"));
    // Findings alone do not hold a course back: the file could be read, so it replaces the first
    // one.
    EXPECT_EQ(GenoSprint::LevelManager::designedCourse->name, "Mines across the road");

    // The JSON stops inside the sections array but already holds a new name, so the last check
    // would notice if a half-read course had replaced the good one. The failed attempt still
    // counts as a read.
    std::ofstream(file_, std::ios::trunc) << "{\"name\": \"half written\", \"sections\": [";
    LookOnce(loop);
    EXPECT_TRUE(Shows(loop, "read 3x"));
    EXPECT_TRUE(Shows(loop, "the race goes on with the last good read"));
    EXPECT_EQ(GenoSprint::LevelManager::designedCourse->name, "Mines across the road");
}

TEST_F(CourseLoopTest, TheGameRacesTheFileAtOnceWithoutATap) {
    Edit("Good.json");
    // No input script is passed, so a race can only come from the course option. Data and events
    // go below the test's folder and are removed with it.
    const ProcessResult r = RunProcess(
        {std::string(GS_BIN_DIR) + "/genosprint", "--headless", "--dev", "--course", file_, "--frames", "900",
         "--seed", "3", "--data", (dir_ / "data").string(), "--events", (dir_ / "events.jsonl").string()},
        {});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string log = ReadText(dir_ / "data" / "genosprint.log");
    EXPECT_NE(log.find("Course: " + file_ + " read (1), the checker finds nothing"), std::string::npos)
        << log;
    const std::string events = ReadText(dir_ / "events.jsonl");
    EXPECT_NE(events.find("\"name\":\"levelStart\""), std::string::npos) << "no race started:\n" << events;
}

}  // namespace
}  // namespace engine::desktop
