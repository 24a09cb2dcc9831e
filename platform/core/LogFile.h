#pragma once
// Where a running game's log goes: every line into a log file (the data folder's genosprint.log, the run
// before kept as genosprint.old.log), and to standard error only the lines at or above a level (warnings by
// default, everything with --verbose). Restores the previous sink when it goes.
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/core/Log.h"

namespace engine {

class LogFile {
public:
    static constexpr const char* kFileName = "genosprint.log";
    static constexpr const char* kOldFileName = "genosprint.old.log";

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Starts routing into `folder`/genosprint.log. When the file cannot be written every line goes to
    /// standard error, after a warning that says why; returns whether the file is open.
    bool Open(const std::string& folder, LogLevel stderrFrom);
    const std::string& path() const { return path_; }

private:
    void WriteLine(LogLevel level, std::string_view message, std::string_view where);

    std::FILE* file_ = nullptr;
    std::string path_;
    LogLevel stderrFrom_ = LogLevel::Warning;
    std::mutex mutex_;  // lines may come from worker threads
    bool routing_ = false;
};

}  // namespace engine
