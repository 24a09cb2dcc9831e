#pragma once
// The three analytics services the game reports to: a social SDK (app events), a game-analytics SDK
// (progression and design events) and a device-analytics SDK (reported events and a buffer flush).
// Headless recorders keep every call and can also append each event to an event file (EventFile.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Action.h"
#include "platform/sdk/FrameStamp.h"
#include "platform/sdk/ParameterMap.h"

namespace engine {

class AnalyticsEventFile;

enum class ProgressionStatus { Start, Complete, Fail };
std::string_view ProgressionStatusName(ProgressionStatus status);  // "start", "complete", "fail"

// One event as a service received it.
struct AnalyticsEvent {
    std::string service;  // "social", "game_analytics", "device_analytics"
    std::string name;     // progression events: the progression names joined by ":"
    std::optional<ProgressionStatus> status;
    std::vector<std::string> progression;
    std::optional<int> score;
    std::optional<float> valueToSum;
    ParameterMap parameters;
    FrameStamp at;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the SDK; `onInitComplete` runs when it has finished, successfully or not (ask IsInitialized).
    virtual void Init(Action onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const ParameterMap& parameters) = 0;
};

class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    // progression02 and progression03 may be empty; score only when given.
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02 = {}, std::string_view progression03 = {},
                                     std::optional<int> score = std::nullopt) = 0;
    // The custom fields travel with this event only; they are not merged with any global fields.
    virtual void NewDesignEvent(std::string_view eventName, const ParameterMap& customFields) = 0;
};

class DeviceAnalyticsSdk {
public:
    virtual ~DeviceAnalyticsSdk() = default;
    virtual void ReportEvent(std::string_view name, const ParameterMap& parameters) = 0;
    // Sends the events buffered so far now instead of at the SDK's next interval.
    virtual void SendEventsBuffer() = 0;
};

// Common part of the recorders: the event list, the count of events received and the optional event file.
class AnalyticsRecorder {
public:
    // The events kept in memory since the last ClearEvents (none while keeping is off).
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Every event received, kept or not.
    std::size_t recordedCount() const { return recordedCount_; }
    // Tests keep every event (the default); a running game keeps none, its record is the event file.
    void SetKeepsEvents(bool keeps) { keepsEvents_ = keeps; }
    // Also appends every event to this file (not owned; null stops writing).
    void SetEventFile(AnalyticsEventFile* file) { file_ = file; }

protected:
    AnalyticsRecorder() = default;
    ~AnalyticsRecorder() = default;
    void Record(AnalyticsEvent event);

private:
    std::vector<AnalyticsEvent> events_;
    std::size_t recordedCount_ = 0;
    bool keepsEvents_ = true;
    AnalyticsEventFile* file_ = nullptr;
};

class RecordingSocialSdk : public SocialSdk, public AnalyticsRecorder {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(Action onInitComplete) override;
    void ActivateApp() override { ++activations_; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const ParameterMap& parameters) override;

    // Whether the next Init succeeds (default true).
    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    int initCalls() const { return initCalls_; }
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    bool initSucceeds_ = true;
    int initCalls_ = 0;
    int activations_ = 0;
};

class RecordingGameAnalytics : public GameAnalyticsSdk, public AnalyticsRecorder {
public:
    void Initialize() override { ++initializeCalls_; }
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression01,
                             std::string_view progression02 = {}, std::string_view progression03 = {},
                             std::optional<int> score = std::nullopt) override;
    void NewDesignEvent(std::string_view eventName, const ParameterMap& customFields) override;

    int initializeCalls() const { return initializeCalls_; }

private:
    int initializeCalls_ = 0;
};

class RecordingDeviceAnalytics : public DeviceAnalyticsSdk, public AnalyticsRecorder {
public:
    void ReportEvent(std::string_view name, const ParameterMap& parameters) override;
    void SendEventsBuffer() override;

    int sends() const { return sends_; }
    // Events reported since the last SendEventsBuffer.
    std::size_t buffered() const { return buffered_; }

private:
    int sends_ = 0;
    std::size_t buffered_ = 0;
};

}  // namespace engine
