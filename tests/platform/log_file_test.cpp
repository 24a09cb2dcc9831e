// The game's log file: every line in the file, standard error only from the chosen level, the run before
// kept, and a folder that cannot be written falling back to standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/LogFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty string instead of an error, so a search for
// expected text fails with a readable message. Pair a search for absent text with one for text
// that must be present.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep concurrently running tests apart. The folder is only
        // named here, never created, so Open has to make it. A parameterized test's name contains
        // a slash, which puts its folder two levels deep.
        dir_ = fs::temp_directory_path() / ("gs_log_file_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by an earlier run could pass for the run
        // before.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Logs one line of each level through a LogFile opened with `stderrFrom`; returns what reached stderr.
    std::string LogThreeLines(LogLevel stderrFrom) {
        ::testing::internal::CaptureStderr();
        {
            // The inner scope destroys the LogFile before the captured text is collected and
            // before callers read the file, so the checks see a finished, closed log.
            LogFile log;
            EXPECT_TRUE(log.Open(dir_.string(), stderrFrom));
            Log::Info("Scene: 1 (Game)");
            Log::Warning("slow disk");
            Log::Error("save unreadable");
        }
        return ::testing::internal::GetCapturedStderr();
    }

    fs::path dir_;
};

// There is no flag for errors, because they are expected on standard error at each tested level.
struct RoutingCase {
    const char* name;
    LogLevel stderrFrom;
    bool infoOnStderr, warningOnStderr;
};

class LogFileRouting : public LogFileTest, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(LogFileRouting, TheFileHoldsEveryLineStandardErrorOnlyThoseFromItsLevel) {
    const RoutingCase& c = GetParam();
    const std::string err = LogThreeLines(c.stderrFrom);
    const std::string file = ReadText(dir_ / LogFile::kFileName);
    EXPECT_NE(file.find("Scene: 1 (Game)\n"), std::string::npos) << file;
    // The path must be that of the calling file. The line number is left out so that edits above
    // don't break the test.
    EXPECT_NE(file.find("warning: tests/platform/log_file_test.cpp:"), std::string::npos) << file;
    EXPECT_NE(file.find("error: tests/platform/log_file_test.cpp:"), std::string::npos) << file;
    EXPECT_EQ(err.find("Scene: 1") != std::string::npos, c.infoOnStderr) << err;
    EXPECT_EQ(err.find("slow disk") != std::string::npos, c.warningOnStderr) << err;
    EXPECT_NE(err.find("save unreadable"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Levels, LogFileRouting,
                         ::testing::Values(RoutingCase{"Quiet", LogLevel::Warning, false, true},
                                           RoutingCase{"Verbose", LogLevel::Info, true, true},
                                           RoutingCase{"ErrorsOnly", LogLevel::Error, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LogFileTest, TheRunBeforeIsKeptAndTheSinkIsGivenBackAfterwards) {
    // This makes the first run; the second Open below has to move its file to kOldFileName and
    // start an empty one rather than append.
    LogThreeLines(LogLevel::Error);
    {
        LogFile log;
        ASSERT_TRUE(log.Open(dir_.string(), LogLevel::Error));
        Log::Info("second run");
    }
    EXPECT_NE(ReadText(dir_ / LogFile::kOldFileName).find("Scene: 1 (Game)"), std::string::npos);
    const std::string now = ReadText(dir_ / LogFile::kFileName);
    EXPECT_EQ(now.find("Scene: 1"), std::string::npos) << now;
    EXPECT_NE(now.find("second run"), std::string::npos) << now;

    LogCapture capture;  // the default sink is back: a capture sees the line, the closed file does not
    Log::Info("after the run");
    EXPECT_TRUE(capture.Contains("after the run"));
    EXPECT_EQ(ReadText(dir_ / LogFile::kFileName).find("after the run"), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotBeWrittenSendsEveryLineToStandardError) {
    fs::create_directories(dir_);
    // A regular file standing where the folder should be makes Open fail even for root, whom
    // permission bits would not stop. The temporary stream closes at the end of the statement.
    std::ofstream(dir_ / "file") << "a file, not a folder";
    ::testing::internal::CaptureStderr();
    {
        LogFile log;
        EXPECT_FALSE(log.Open((dir_ / "file").string(), LogLevel::Warning));
        // Info lies below the Warning level passed to Open, so seeing this line proves that the
        // fallback ignores the level.
        Log::Info("still seen");
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot write " + (dir_ / "file").string() + "/genosprint.log"), std::string::npos)
        << err;
    EXPECT_NE(err.find("still seen"), std::string::npos) << err;
}

}  // namespace
}  // namespace engine
