#pragma once
// Analytics events as JSON Lines: one object per line, keys in a fixed order, so that a session can be
// loaded into the usual tools and two runs of the same script give the same file.
//
//   {"name":"levelStart","service":"social","valueToSum":1,"parameters":[{"key":"level_number",
//    "type":"int32","value":7}],"time":1.5,"realTime":1.5,"frame":90}
//
// Progression events add "status" ("start", "complete", "fail"), "progression" (the names) and "score"
// when given; "valueToSum" appears only when the event has one; an optional bool without a value is null.
#include <fstream>
#include <string>

#include "platform/sdk/Analytics.h"

namespace engine {

std::string AnalyticsEventJson(const AnalyticsEvent& event);

class AnalyticsEventFile {
public:
    enum class Mode { Truncate, Append };

    AnalyticsEventFile() = default;
    // Opens at once; see Open.
    AnalyticsEventFile(const std::string& path, Mode mode) { Open(path, mode); }

    // Creates missing folders; on failure logs why and writes nothing until opened again.
    bool Open(const std::string& path, Mode mode);
    void Close() { out_.close(); }
    bool isOpen() const { return out_.is_open(); }
    const std::string& path() const { return path_; }

    // Appends the event as one line and flushes it, so that a crash loses nothing written before.
    void Write(const AnalyticsEvent& event);

private:
    std::ofstream out_;
    std::string path_;
    bool reportedFailure_ = false;
};

}  // namespace engine
