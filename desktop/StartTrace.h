#pragma once
// Marks along the start path, in milliseconds since the host was made: cheap enough to keep in every run
// (a clock read per mark, no allocation after the first), printed only when a benchmark asks for them.
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine::desktop {

class StartTrace {
public:
    StartTrace() : start_(Clock::now()) { marks_.reserve(kMostMarks); }

    // `label` is a literal: it is kept as given.
    void Mark(const char* label) {
        if (marks_.size() < kMostMarks) marks_.emplace_back(label, Clock::now());
    }

    // "start-trace window=12.3 renderer=20.1 ..." (milliseconds since the host was made).
    std::string Line() const {
        std::string line = "start-trace";
        char field[64];
        for (const auto& [label, at] : marks_) {
            std::snprintf(field, sizeof field, " %s=%.1f", label,
                          std::chrono::duration<double, std::milli>(at - start_).count());
            line += field;
        }
        return line;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMostMarks = 24;
    Clock::time_point start_;
    std::vector<std::pair<const char*, Clock::time_point>> marks_;
};

}  // namespace engine::desktop
