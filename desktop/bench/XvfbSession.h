#pragma once
// A virtual X display for tests and benchmarks: starts its own Xvfb on a free display number and stops it
// again. Also runs a program with extra environment variables and collects what it prints.
#include <string>
#include <utility>
#include <vector>

namespace engine::desktop {

class XvfbSession {
public:
    // Screen large enough for the 720 x 1280 window.
    explicit XvfbSession(int width = 1080, int height = 1920);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool running() const { return pid_ > 0 && !display_.empty(); }
    const std::string& display() const { return display_; }  // ":N"
    const std::string& error() const { return error_; }

private:
    int pid_ = -1;
    std::string display_;
    std::string error_;
};

struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error
    double seconds = 0.0;
    double secondsToMarker = -1.0;  // start to the first output line equal to the marker
};

// Runs the program (no shell) with these variables added to the environment.
ProcessResult RunProcess(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::string& marker = {});

}  // namespace engine::desktop
