/*
 * Passes analytics events to the SDK that serves them and records them in a local events file. The
 * service methods call their SDK first, then build an AnalyticsEvent and hand it to
 * AnalyticsEventLog::Write, which starts the session's file on the first write. The open file, its
 * path and the on/off switch live in one process-wide state shared by the log's methods.
 */
#include "monetization/AnalyticsServices.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/Sdk.h"

namespace StandardAssets {

using engine::AnalyticsEvent;
using engine::ParameterMap;
using engine::Sdk;

namespace {

struct EventLogState {
    engine::AnalyticsEventFile file;
    std::string startedPath;  // tried once per path: a file that cannot be opened is reported once
    bool enabled = true;
};

EventLogState& eventLog() {
    // Constructed on first use, so a caller never meets it before its initialisation.
    static EventLogState state;
    return state;
}

std::string InDataFolder(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

// Keeps the file of the session before, then starts this session's, always as a new file in the data
// folder: a link, a pipe or a folder left at its name is removed, never written through.
void StartSessionFile(engine::AnalyticsEventFile& file, const std::string& path) {
    bool removedOther = false;
    const engine::FileResult room = engine::FileSystem::MakeRoomForNewFile(
        path, InDataFolder(AnalyticsEventLog::kPreviousFileName), removedOther);
    // An obstacle that was removed gets its own message, ending in the error if making room failed
    // all the same. The other branch covers a previous events file that could not be kept.
    if (removedOther)
        engine::Log::Warning("SA: '" + path + "' is not a plain events file (a link, a pipe or a folder); " +
                             (room ? "it is removed and a new events file is started" : room.error));
    else if (!room)
        engine::Log::Warning("SA: the events file of the last session is overwritten: " + room.error);
    // Reached after either warning as well: failing to keep the old file does not prevent the
    // attempt to open a new one.
    file.Open(path, engine::AnalyticsEventFile::Mode::Truncate);
}

// Fills the fields the services have in common; Social and Progression add their own before
// writing.
AnalyticsEvent EventOf(const char* service, std::string_view name, const ParameterMap& parameters) {
    AnalyticsEvent event;
    event.service = service;
    event.name = name;
    event.parameters = parameters;
    event.at = engine::FrameStamp::Now();
    return event;
}

}  // namespace

void AnalyticsServices::Social(std::string_view name, std::optional<float> valueToSum,
                               const ParameterMap& parameters) {
    Sdk::social().LogAppEvent(name, valueToSum, parameters);
    AnalyticsEvent event = EventOf("social", name, parameters);
    event.valueToSum = valueToSum;
    AnalyticsEventLog::Write(event);
}

void AnalyticsServices::DeviceAnalytics(std::string_view name, const ParameterMap& parameters) {
    Sdk::deviceAnalytics().ReportEvent(name, parameters);
    Sdk::deviceAnalytics().SendEventsBuffer();
    AnalyticsEventLog::Write(EventOf("device_analytics", name, parameters));
}

void AnalyticsServices::Progression(engine::ProgressionStatus status, std::string_view progression) {
    Sdk::gameAnalytics().NewProgressionEvent(status, progression);
    AnalyticsEvent event = EventOf("game_analytics", progression, {});
    event.status = status;
    // The progression text is recorded twice, as the event's name and as the only entry of its
    // progression list.
    event.progression.emplace_back(progression);
    AnalyticsEventLog::Write(event);
}

void AnalyticsServices::Design(std::string_view name, const ParameterMap& customFields) {
    Sdk::gameAnalytics().NewDesignEvent(name, customFields);
    AnalyticsEventLog::Write(EventOf("game_analytics", name, customFields));
}

std::string AnalyticsEventLog::Path() {
    return InDataFolder(kFileName);
}

void AnalyticsEventLog::Write(const AnalyticsEvent& event) {
    EventLogState& log = eventLog();
    // Tested before the path is compared, so no file is started while writing is off.
    if (!log.enabled) return;
    const std::string path = Path();
    // Differs on the first event, after Close, and when the data folder has changed; each case
    // starts a new file.
    if (log.startedPath != path) {
        StartSessionFile(log.file, path);
        log.startedPath = path;
    }
    log.file.Write(event);
}

void AnalyticsEventLog::SetEnabled(bool enabled) {
    eventLog().enabled = enabled;
    // Closing also forgets the path, so switching writing on again starts a new file instead of
    // continuing the old one.
    if (!enabled) Close();
}

void AnalyticsEventLog::Close() {
    eventLog().file.Close();
    // Without this, the next Write would find its path unchanged and go to the closed file. The
    // on/off switch keeps its value.
    eventLog().startedPath.clear();
}

}  // namespace StandardAssets
