/*
 * Passes log lines to one replaceable sink, standard error unless another is set. Write adds the
 * source place to warnings and errors, and PrintLine gives a line its printed form. LogCapture
 * swaps in a sink that stores lines and puts the previous one back when destroyed.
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

void WriteToStderr(LogLevel level, std::string_view message, std::string_view where) {
    Log::PrintLine(stderr, level, message, where);
}

Log::Sink& CurrentSink() {
    // Created at first use, so logging works even from the constructors of other static objects.
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, SourceLocation at) {
    if (level == LogLevel::Info) {
        CurrentSink()(level, message, {});
        return;
    }
    // The sink gets views of this text and the message, so one that keeps them must copy, as
    // LogCapture does.
    const std::string where = std::string(at.file) + ":" + std::to_string(at.line);
    CurrentSink()(level, message, where);
}

void Log::PrintLine(std::FILE* to, LogLevel level, std::string_view message, std::string_view where) {
    std::fputs(Prefix(level), to);
    if (!where.empty()) std::fprintf(to, "%.*s: ", static_cast<int>(where.size()), where.data());
    std::fprintf(to, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Log::SetSink(Sink sink) {
    CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr);
}

static thread_local std::vector<Log::Sink> captureStack;

LogCapture::LogCapture() {
    captureStack.push_back(CurrentSink());
    CurrentSink() = [this](LogLevel level, std::string_view text, std::string_view where) {
        lines_.push_back({level, std::string(text), std::string(where)});
    };
}

LogCapture::~LogCapture() {
    // Captures nest: each puts back the sink saved last, so they must be destroyed in reverse
    // order of creation.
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
