/*
 * Starts child processes with fork and exec and listens to them through a pipe. The session waits
 * for Xvfb to report its display number and keeps the process until destruction; RunProcess
 * instead reads a program's output to the end, then reaps it. In both, the parent closes its copy
 * of the write end, without which it would never see the end of the pipe.
 */
#include "desktop/bench/XvfbSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace engine::desktop {

namespace {

// The pointers borrow the strings in args, which must outlive the exec call; exec needs the
// closing null.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

XvfbSession::XvfbSession(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        error_ = "pipe failed";
        return;
    }
    // The child inherits the pipe's write end under the same descriptor number, so that number can
    // be passed as an argument.
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", std::to_string(fds[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        auto argv = Argv(args);
        execvp("Xvfb", argv.data());
        // Reached only when exec fails. _exit skips the parent's exit handlers and buffered output
        // copied by fork.
        _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
        error_ = "fork failed";
        close(fds[0]);
        return;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        // Waking every 200 ms lets the loop notice the 20 second limit even when Xvfb stays
        // silent.
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[32];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
        // The number may arrive in pieces; the line break marks it complete.
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        error_ = "Xvfb did not start (install xvfb: scripts/deps.sh test)";
        kill(pid_, SIGTERM);
        // Reaps the child whether it had already exited or was just stopped. Setting pid_ to -1
        // then keeps the destructor from signalling it again.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return;
    }
    display_ = ":" + number;
}

XvfbSession::~XvfbSession() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

// args[0] must be a path, as execv does not search PATH. If the pipe or fork fails, the result
// keeps its exit code of -1.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::string& marker) {
    ProcessResult result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[1]);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        auto argv = Argv(args);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    char buf[4096];
    std::size_t scanned = 0;
    for (;;) {
        // Reading to the end before waitpid matters: a child blocked on a full pipe would never
        // exit.
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        result.output.append(buf, static_cast<std::size_t>(n));
        if (!marker.empty() && result.secondsToMarker < 0.0) {
            // Steps back by the marker's length to catch one split between reads: with 100 bytes
            // scanned and an 11-character marker, the search starts at 89.
            std::size_t at =
                result.output.find(marker + "\n", scanned > marker.size() ? scanned - marker.size() : 0);
            // Text that merely ends in the marker does not count; it must start its line.
            if (at != std::string::npos && (at == 0 || result.output[at - 1] == '\n'))
                result.secondsToMarker =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            scanned = result.output.size();
        }
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Follows the shell's convention: a program killed by signal 9 gives 128 + 9 = 137.
    result.exitCode =
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return result;
}

}  // namespace engine::desktop
