#pragma once
// Log lines go to one sink: standard error by default, a capture in tests, a file or console on desktop.
// Warning and error lines carry the source location of the call ("lab/LabPlayer.cpp:58"); info lines do not.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SourceLocation.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    /// `where` is "file:line" for warnings and errors, empty for info lines.
    using Sink = std::function<void(LogLevel, std::string_view message, std::string_view where)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message, SourceLocation at = SourceLocation::Current()) {
        Write(LogLevel::Warning, message, at);
    }
    static void Error(std::string_view message, SourceLocation at = SourceLocation::Current()) {
        Write(LogLevel::Error, message, at);
    }
    static void Write(LogLevel level, std::string_view message,
                      SourceLocation at = SourceLocation::Current());

    // Replaces the sink; an empty sink restores standard error.
    static void SetSink(Sink sink);
    /// Writes one line as every sink shows it: "warning: " or "error: ", the place if any, the message.
    static void PrintLine(std::FILE* to, LogLevel level, std::string_view message, std::string_view where);
};

// Captures every line while alive, then restores the previous sink. For tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;   // the message
        std::string where;  // "file:line" of a warning or error
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
