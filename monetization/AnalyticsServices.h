#pragma once
// The three analytics services as the game reaches them: the social SDK, the device-analytics SDK and the
// game-analytics SDK, installed by the host (platform/sdk/Sdk.h). Every event the game sends is also
// appended to the session's events file, whichever SDKs are installed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/ParameterMap.h"

namespace StandardAssets {

class AnalyticsServices {
public:
    AnalyticsServices() = delete;

    static void Social(std::string_view name, std::optional<float> valueToSum,
                       const engine::ParameterMap& parameters);
    /// Reports the event, then asks the SDK to send its buffer now.
    static void DeviceAnalytics(std::string_view name, const engine::ParameterMap& parameters);
    static void Progression(engine::ProgressionStatus status, std::string_view progression);
    /// The custom fields travel with this event only.
    static void Design(std::string_view name, const engine::ParameterMap& customFields);
};

// The events file: one JSON object per line (platform/sdk/EventFile.h), in the persistent data folder. It is
// started afresh by the first event of a process; the file of the session before is kept beside it as
// events.previous.jsonl, so a session that ended in a crash can still be read after the restart.
class AnalyticsEventLog {
public:
    AnalyticsEventLog() = delete;

    static constexpr std::string_view kFileName = "events.jsonl";
    static constexpr std::string_view kPreviousFileName = "events.previous.jsonl";

    static std::string Path();
    static void Write(const engine::AnalyticsEvent& event);
    /// Writing on (the default) or off for the rest of the process.
    static void SetEnabled(bool enabled);
    /// Closes the file; the next event starts a new session file. For hosts that run several sessions.
    static void Close();
};

}  // namespace StandardAssets
