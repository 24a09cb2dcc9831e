// The game run as a player runs it (headless), on content and data folders a hostile hand prepared: a
// course of forks nested fourteen thousand deep, a course three million units long, a pipe as the save, and
// an events file and a log that are links leading out of the data folder. Each gives a clear log line and a
// game that plays on; the courses within an address-space limit a phone would set (1 GiB).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/save/SaveRecord.h"
#include "desktop/bench/XvfbSession.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::desktop::ProcessResult;

const std::string kGame = std::string(GS_BIN_DIR) + "/genosprint";
const fs::path kResources = fs::path(GS_SOURCE_DIR) / "resources";

std::string NestedForks(int depth) {
    std::string text = R"({"sections": [{"kind": "run", "length": 8}, )";
    for (int i = 0; i < depth; ++i) text += R"({"kind": "fork", "left": [)";
    text += R"({"kind": "run", "length": 4})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + R"(, {"kind": "finish", "length": 5}]})";
}

std::string ThreeMillionUnits() {
    std::string text = R"({"sections": [)";
    for (int i = 0; i < 3000; ++i) text += R"({"kind": "run", "length": 1000}, )";
    return text + R"({"kind": "finish", "length": 5}]})";
}

class DamagedContent : public ::testing::Test {
protected:
    // The shipped resources, every file a link, with Levels/L1.json replaced by `course` (when given).
    std::string Resources(const std::string& course) {
        const fs::path root = fs::path(folder_.path()) / "resources";
        fs::create_directories(root / "Levels");
        for (const auto& entry : fs::directory_iterator(kResources))
            if (entry.path().filename() != "Levels")
                fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(kResources / "Levels"))
            if (course.empty() || entry.path().filename() != "L1.json")
                fs::create_symlink(entry.path(), root / "Levels" / entry.path().filename());
        if (!course.empty()) SaveTest::WriteText((root / "Levels/L1.json").string(), course);
        return root.string();
    }
    // A data folder whose save has the consent given and stands at level 1 (0-based), so Levels/L1 is raced.
    std::string DataAtLevelOne() {
        std::string data = folder_ / "data";
        fs::create_directories(data);
        StandardAssets::Data save;
        save.privacyPolicyAccepted = true;
        save.currentLevel = 1;
        SaveTest::WriteBytes(data + "/data.dat", StandardAssets::EncodeData(save));
        return data;
    }
    // The headless game for 300 frames, within 1 GiB of address space. The address sanitizer reserves far
    // more than that up front, so its builds run without the limit.
    ProcessResult Game(const std::string& resources, const std::string& data,
                       const std::vector<std::string>& more = {}) {
        std::vector<std::string> args = {kGame, "--headless",  "--frames", "300",    "--seed",
                                         "7",   "--resources", resources,  "--data", data};
        args.insert(args.end(), more.begin(), more.end());
#ifndef __SANITIZE_ADDRESS__
        args.insert(args.begin(), {"/usr/bin/prlimit", "--as=1073741824", "--"});
#endif
        return engine::desktop::RunProcess(args, {{"SDL_AUDIODRIVER", "dummy"}});
    }
    static void ExpectARunningGame(const ProcessResult& r) {
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("GenoSprint headless run: 300 frames"), std::string::npos) << r.output;
    }

    SaveTest::TempFolder folder_;
};

TEST_F(DamagedContent, ForksNestedDeepAreOneFaultAndTheFirstCourseIsRacedInstead) {
    const ProcessResult r = Game(Resources(NestedForks(14'000)), DataAtLevelOne());
    ExpectARunningGame(r);
    EXPECT_NE(r.output.find("Levels/L1.json: sections[1].left[0].kind: a fork cannot stand inside a branch"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Levels/L0 is raced instead"), std::string::npos) << r.output;
}

TEST_F(DamagedContent, ACourseLongerThanAPhoneDrawsIsRefusedAndTheFirstCourseIsRacedInstead) {
    const ProcessResult r = Game(Resources(ThreeMillionUnits()), DataAtLevelOne());
    ExpectARunningGame(r);
    EXPECT_NE(
        r.output.find("Levels/L1.json: sections: has 3001 sections, more than the 100 a course may have"),
        std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Levels/L0 is raced instead"), std::string::npos) << r.output;
}

TEST_F(DamagedContent, APipeAsTheSaveAndLinksAsTheEventsAndLogFilesAreLoggedAndLeftBehind) {
    const std::string data = folder_ / "data";
    fs::create_directories(data);
    ASSERT_EQ(::mkfifo((data + "/data.dat").c_str(), 0644), 0);
    const std::string outside = folder_ / "outside.jsonl";
    fs::create_symlink(outside, data + "/events.jsonl");
    const std::string outsideLog = folder_ / "outside.log";
    fs::create_symlink(outsideLog, data + "/genosprint.log");
    // The defaults ask for consent (OK pressed), then F starts a level, whose events open the events file.
    const std::string input = folder_ / "input.txt";
    SaveTest::WriteText(input, "frame 100 down 505 176\nframe 102 up 505 176\nframe 220 key f\n");
    const ProcessResult r = Game(Resources(""), data, {"--dev", "--input", input});
    ExpectARunningGame(r);
    EXPECT_NE(r.output.find("is not a readable file"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("is not a plain events file"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("genosprint.log was not a plain file"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(outside)) << "the link was followed";
    EXPECT_FALSE(fs::exists(outsideLog)) << "the log's link was followed";
    EXPECT_NE(SaveTest::ReadText(data + "/events.jsonl").find("\"levelStart\""), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data + "/data.dat"))) << "a new save is written";
    EXPECT_TRUE(fs::is_fifo(data + "/data.dat.unreadable")) << "the pipe is kept aside";
}

}  // namespace
