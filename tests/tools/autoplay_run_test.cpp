// The autoplay program as a user starts it: its workers are started without a shell, so an output folder of
// any name is only a folder, and a worker that fails fails the run instead of reporting fewer plays.
#include <gtest/gtest.h>

#ifdef GS_AUTOPLAY_TOOL

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/core/save/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs autoplay with these arguments (no shell), its output to /dev/null; the exit code, or -1.
int Autoplay(std::vector<std::string> args) {
    args.insert(args.begin(), GS_AUTOPLAY_TOOL);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AutoplayRun, AnOutputFolderWithQuotesIsOnlyAFolder) {
    SaveTest::TempFolder folder;
    const std::string out = folder / "it's'; touch '" + (folder / "ran") + "'; '";
    EXPECT_EQ(Autoplay({"--levels", "0-0", "--plays", "1", "--jobs", "1", "--out", out}), 0);
    EXPECT_FALSE(fs::exists(folder / "ran")) << "a shell ran the folder's name";
    EXPECT_NE(SaveTest::ReadText(out + "/autoplay.json").find("\"plays\""), std::string::npos);
}

// A worker that cannot read its queue (a folder stands at the queue's name) plays nothing: the run fails and
// writes no report rather than one of fewer plays.
TEST(AutoplayRun, AFailedWorkerFailsTheRun) {
    SaveTest::TempFolder folder;
    fs::create_directories(folder / "work/shard0.queue");
    EXPECT_NE(Autoplay({"--levels", "0-0", "--plays", "1", "--jobs", "1", "--out", folder.path()}), 0);
    EXPECT_FALSE(fs::exists(folder / "autoplay.json"));
}

}  // namespace

#endif
