// The save under a kill: a child process saves one state after another while the test kills it with
// SIGKILL at a random moment, over and over. After every kill the save file must decode and hold exactly
// the state of the last save that finished, or of the one that was in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "core/Values.h"
#include "core/save/SaveFile.h"
#include "core/save/EndItemState.h"
#include "core/save/SaveRecord.h"
#include "platform/core/Log.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using GenoSprint::EndItemState;
using StandardAssets::Data;
using StandardAssets::SaveFile;
using StandardAssets::Values;

constexpr int kKills = 120;
// Enough items that a save takes a while to write, so kills land in every part of it.
constexpr int kItemsPerState = 3000;

// The whole state saved as number `n`: every member depends on it, so a mix of two saves shows.
void ApplyState(int n) {
    Values::currentLevel = n;
    Values::allLevels = n * 2;
    Values::money = n * 3;
    Values::soundOn = n % 2 == 0;
    EndItemState::counter = n;
    EndItemState::haveItems.assign(kItemsPerState, "Item" + std::to_string(n));
}

Data StateOnDisk(int n) {
    ApplyState(n);
    return StandardAssets::CaptureData();
}

// Child: saves states first, first + 1, ... until killed, telling the parent +n before and -n after each.
[[noreturn]] void SaveForever(int first, int report) {
    engine::LogCapture quiet;
    for (int n = first;; ++n) {
        ApplyState(n);
        const int begun = n, done = -n;
        if (::write(report, &begun, sizeof begun) != sizeof begun) ::_exit(3);
        if (!SaveFile::Save()) ::_exit(4);
        if (::write(report, &done, sizeof done) != sizeof done) ::_exit(5);
    }
}

struct Reports {
    int lastBegun = 0;
    int lastDone = 0;
};

Reports ReadReports(int from, Reports reports) {
    int n = 0;
    while (::read(from, &n, sizeof n) == sizeof n) {
        if (n > 0) reports.lastBegun = n;
        if (n < 0) reports.lastDone = -n;
    }
    return reports;
}

TEST(SaveCrashSafety, AfterEveryKillTheFileHoldsTheStateBeforeOrAfterTheSaveInProgress) {
    SaveTest::TempFolder folder;
    SaveFile::SetFolder(folder / "persistent");
    ApplyState(1);
    ASSERT_TRUE(SaveFile::Save());
    int onDisk = 1;
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds after the first save begins

    int killedMidSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(onDisk + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        int first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << WEXITSTATUS(status);
        const Reports reports = ReadReports(pipeEnds[0], {first, onDisk});
        ::close(pipeEnds[0]);

        Data data;
        StandardAssets::Nrbf::DecodeError error;
        ASSERT_TRUE(StandardAssets::DecodeData(SaveTest::ReadBytes(SaveFile::Path()), data, error))
            << "kill " << kill << ": " << error.Describe();
        const int before = reports.lastDone, inProgress = reports.lastBegun;
        ASSERT_TRUE(data.currentLevel == before || data.currentLevel == inProgress)
            << "kill " << kill << ": the file holds state " << data.currentLevel << ", not " << before
            << " (saved) or " << inProgress << " (in progress)";
        ASSERT_EQ(data, StateOnDisk(data.currentLevel)) << "kill " << kill << ": a mix of two states";
        killedMidSave += inProgress != before;
        onDisk = data.currentLevel;
    }
    EXPECT_GT(killedMidSave, 0) << "no kill landed during a save; the test did not test anything";
    Values::ResetToDefaults();
    EndItemState::ResetToDefaults();
    SaveFile::SetFolder("");
}

}  // namespace
