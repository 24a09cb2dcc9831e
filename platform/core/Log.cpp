/*
 * Routes each log line to one replaceable sink that the whole program shares. Log::Write adds
 * "file:line" to warnings and errors and passes the line on, by default to standard error. A
 * LogCapture swaps itself in as the sink and puts the former one back when destroyed, so captures
 * must end in the reverse order of their creation.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {

namespace {

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

// The views need not end in a null character, so each is printed with its explicit length.
void WriteToStderr(LogLevel level, std::string_view message, std::string_view where) {
    if (where.empty())
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    else
        std::fprintf(stderr, "%s%.*s: %.*s\n", Prefix(level), static_cast<int>(where.size()), where.data(),
                     static_cast<int>(message.size()), message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, SourceLocation at) {
    if (level == LogLevel::Info) {
        CurrentSink()(level, message, {});
        return;
    }
    const std::string where = std::string(at.file) + ":" + std::to_string(at.line);
    CurrentSink()(level, message, where);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
}

static thread_local std::vector<Log::Sink> captureStack;

LogCapture::LogCapture() {
    captureStack.push_back(CurrentSink());
    // The sink holds this object's address, which stays valid because a capture cannot be copied
    // and its destructor replaces the sink.
    CurrentSink() = [this](LogLevel level, std::string_view text, std::string_view where) {
        lines_.push_back({level, std::string(text), std::string(where)});
    };
}

LogCapture::~LogCapture() {
    CurrentSink() = std::move(captureStack.back());
    captureStack.pop_back();
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Line& l : lines_) n += l.level == level ? 1 : 0;
    return n;
}

}  // namespace engine
