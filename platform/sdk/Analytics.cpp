/*
 * Turns calls on the analytics services into event records without contacting any service. Event
 * methods build an event tagged with their service and pass it to one shared recorder, which
 * stamps it, writes it out and may keep it. Start-up and flush calls only change counters and
 * flags.
 */
#include "platform/sdk/Analytics.h"

#include "platform/sdk/EventFile.h"

namespace engine {

namespace {

AnalyticsEvent NamedEvent(const char* service, std::string_view name, const ParameterMap& parameters) {
    AnalyticsEvent e;
    e.service = service;
    e.name = name;
    e.parameters = parameters;
    return e;
}

}  // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "unknown";
}

// The stamp comes first so that file and memory hold the same one. The push comes last because it
// moves the event away.
void AnalyticsRecorder::Record(AnalyticsEvent event) {
    event.at = FrameStamp::Now();
    if (file_) file_->Write(event);
    ++recordedCount_;
    if (keepsEvents_) events_.push_back(std::move(event));
}

// The callback runs inside this call, after the state is set, so it can already ask IsInitialized.
// It runs after a failed start too.
void RecordingSocialSdk::Init(Action onInitComplete) {
    ++initCalls_;
    initialized_ = initSucceeds_;
    if (onInitComplete) onInitComplete();
}

void RecordingSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const ParameterMap& parameters) {
    AnalyticsEvent e = NamedEvent("social", name, parameters);
    e.valueToSum = valueToSum;
    Record(std::move(e));
}

void RecordingGameAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                                 std::string_view progression02,
                                                 std::string_view progression03, std::optional<int> score) {
    AnalyticsEvent e;
    e.service = "game_analytics";
    e.status = status;
    // Stops at the first empty name, so "w1", "l7", "" gives the name "w1:l7" and two progression
    // entries, while "w1", "", "x" gives just "w1".
    for (std::string_view p : {progression01, progression02, progression03}) {
        if (p.empty()) break;
        if (!e.name.empty()) e.name += ':';
        e.name += p;
        e.progression.emplace_back(p);
    }
    e.score = score;
    Record(std::move(e));
}

void RecordingGameAnalytics::NewDesignEvent(std::string_view eventName, const ParameterMap& customFields) {
    Record(NamedEvent("game_analytics", eventName, customFields));
}

void RecordingDeviceAnalytics::ReportEvent(std::string_view name, const ParameterMap& parameters) {
    Record(NamedEvent("device_analytics", name, parameters));
    ++buffered_;
}

// Only the counter restarts; the recorded events stay until ClearEvents.
void RecordingDeviceAnalytics::SendEventsBuffer() {
    ++sends_;
    buffered_ = 0;
}

}  // namespace engine
