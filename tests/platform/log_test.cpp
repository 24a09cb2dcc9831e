// Log lines: where warnings and errors come from, and contracts that hold in every build.
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Assert.h"

namespace engine {
namespace {

std::string Here(int line) {
    return "tests/platform/log_test.cpp:" + std::to_string(line);
}

TEST(Log, WarningsAndErrorsNameTheirSourceLineInfoLinesDoNot) {
    LogCapture log;
    Log::Info("loaded");
    const int warningLine = __LINE__ + 1;
    Log::Warning("slow frame");
    const int errorLine = __LINE__ + 1;
    Log::Error("save file unreadable");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].where, "");
    EXPECT_EQ(log.lines()[1].where, Here(warningLine));
    EXPECT_EQ(log.lines()[2].where, Here(errorLine));
    EXPECT_EQ(log.lines()[2].text, "save file unreadable");  // the message stays as written
}

void Contract(int count) {
    GS_ASSERT(count >= 0, "a count is never negative");
}

TEST(AssertDeathTest, ABrokenContractStopsWithItsLocationAndConditionInEveryBuild) {
    Contract(0);
    EXPECT_DEATH(Contract(-1),
                 "tests/platform/log_test.cpp:[0-9]+: assertion failed: count >= 0: a count is "
                 "never negative");
}

}  // namespace
}  // namespace engine
