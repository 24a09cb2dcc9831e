/*
 * Sends log lines to a file and repeats those from a chosen level upwards on standard error. Open
 * sets the old log aside, opens a new one and installs WriteLine as the sink, which the destructor
 * removes.
 */
#include "platform/core/LogFile.h"

#include <cerrno>
#include <cstring>

#include "platform/core/FileSystem.h"

namespace engine {

LogFile::~LogFile() {
    // Comes before fclose, because the sink uses this object and its file.
    if (routing_) Log::SetSink(nullptr);
    if (file_) std::fclose(file_);
}

bool LogFile::Open(const std::string& folder, LogLevel stderrFrom) {
    stderrFrom_ = stderrFrom;
    path_ = folder + "/" + kFileName;
    FileSystem::CreateDirectories(folder);
    // The log of the run before is kept; a link or a pipe at the name is removed, never written through.
    bool removedOther = false;
    FileSystem::MakeRoomForNewFile(path_, folder + "/" + kOldFileName, removedOther);
    file_ = std::fopen(path_.c_str(), "w");
    // Saved at once, since later calls may change errno.
    const std::string why = file_ ? "" : std::strerror(errno);
    if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
    Log::SetSink([this](LogLevel level, std::string_view message, std::string_view where) {
        WriteLine(level, message, where);
    });
    routing_ = true;
    if (removedOther)
        Log::Warning("Log: " + path_ + " was not a plain file (a link or a pipe); it is replaced");
    if (!file_) {
        // Without a file, even info lines must pass the level test in WriteLine.
        stderrFrom_ = LogLevel::Info;
        Log::Warning("Log: cannot write " + path_ + ": " + why + "; logging to standard error");
    }
    return file_ != nullptr;
}

void LogFile::WriteLine(LogLevel level, std::string_view message, std::string_view where) {
    // PrintLine writes a line in several calls; the lock keeps lines from different threads from
    // mixing.
    std::lock_guard lock(mutex_);
    if (file_) Log::PrintLine(file_, level, message, where);
    if (level >= stderrFrom_) {
        Log::PrintLine(stderr, level, message, where);
        std::fflush(stderr);
    }
}

}  // namespace engine
