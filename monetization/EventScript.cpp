/*
 * Routes level and custom events to the analytics services and times the level for the end event.
 * Events described by a parameter map go to device analytics and the social SDK, those described
 * by a progression name go to game analytics, and a custom event with parameters goes to all
 * three. The static methods work without a router object; only the timer needs one, and it reads 0
 * without it. LevelEnd stores the result text in `s`, which NextScene later uses for its
 * interstitial request.
 */
#include "monetization/EventScript.h"

#include <algorithm>
#include <cstdlib>

#include "core/SA.h"
#include "monetization/AdScript.h"
#include "monetization/AnalyticsServices.h"
#include "platform/core/Log.h"
#include "platform/runtime/Time.h"

namespace StandardAssets {

using engine::ParameterMap;
using engine::ProgressionStatus;

namespace {

const ParameterMap kNoParameters;

// A missing "result" gives an empty text, which LevelEnd treats like any other text that is not a
// win.
std::string ResultText(const ParameterMap& infos) {
    const engine::ParameterValue* result = infos.Find("result");
    if (result == nullptr) {
        engine::Log::Error("SA: level end without a \"result\"; it counts as not completed");
        return {};
    }
    return engine::ParameterText(*result);
}

// Whole seconds, truncated towards zero.
std::int32_t WholeSeconds(float seconds) {
    // 2147483520 is the largest float below 2^31. The limit 2147483647 would round up to 2^31 as a
    // float, and converting that to int32 is undefined. A time of 12.9 gives 12.
    return static_cast<std::int32_t>(std::clamp(seconds, -2147483520.0f, 2147483520.0f));
}

}  // namespace

// [SECTION] router object and level timer

void EventScript::Awake() {
    // A second router switches itself off and leaves the reference alone, so the static timer
    // calls keep reaching the object whose LateUpdate advances the time.
    if (eventScript && eventScript.get() != this) {
        SetEnabled(false);
        return;
    }
    eventScript = this;
}

void EventScript::LateUpdate() {
    // Unscaled time keeps slow motion or a time scale of 0 from changing the result; time outside
    // play is left out by isGame.
    if (_startCountLevelTime && SA::Hide::isGame) _levelTime += engine::Time::unscaledDeltaTime();
}

// Stopping keeps the measured time, so a second stop returns the same seconds again. Only a start
// sets it back to 0.
float EventScript::StartCountLevelTime(bool start) {
    if (start) _levelTime = 0.0f;
    _startCountLevelTime = start;
    return _levelTime;
}

void EventScript::StartLevelTimer() {
    if (eventScript) eventScript->StartCountLevelTime(true);
}

float EventScript::StopLevelTimer() {
    return eventScript ? eventScript->StartCountLevelTime(false) : 0.0f;
}

// [SECTION] level events

void EventScript::LevelStart(const ParameterMap& infos) {
    DebugLog("level_start", infos);
    SendLevelStart(infos);
    // Each LevelStart overload restarts the timer, so calling both for one level is harmless: the
    // time counts from the later call.
    StartLevelTimer();
}

void EventScript::LevelStart(std::string_view eventName) {
    DebugLog(eventName, kNoParameters);
    SendLevelStart(eventName);
    StartLevelTimer();
}

// Takes the map by value because "time" is added to it; the caller's map stays unchanged. The
// timer must be stopped before the map is sent, as its seconds are part of the event.
void EventScript::LevelEnd(ParameterMap infos) {
    infos.Set("time", WholeSeconds(StopLevelTimer()));
    std::string result = ResultText(infos);
    // Either spelling counts as completed. The comparison is exact, so "true" or "Win" would take
    // the failed branch.
    if (result == "True" || result == "win") {
        DebugLog("level_finish", infos);
        SendLevelCompleted(infos);
    } else {
        DebugLog("level_finish", kNoParameters);
        SendLevelFailed(infos);
    }
    // Stored for NextScene, even when empty. The move comes last because the text is still needed
    // for the comparison above.
    s = std::move(result);
}

void EventScript::LevelEnd(std::int32_t level, bool win) {
    // Level 7 gives "levelComplete_0007" when won and "levelFail_0007" when lost. This overload
    // neither stops the timer nor touches `s`; the map overload does both.
    const std::string name = (win ? "levelComplete_" : "levelFail_") + LevelDigits(level);
    if (win)
        SendLevelCompleted(name);
    else
        SendLevelFailed(name);
    DebugLog(name, kNoParameters);
}

void EventScript::CustomEvent(std::string_view eventName, const ParameterMap& infos) {
    SendCustomEvent(eventName, infos);
    DebugLog(eventName, infos);
}

void EventScript::CustomEvent(std::string_view eventName) {
    DebugLog(eventName, kNoParameters);
}

// [SECTION] transport

void EventScript::SendLevelStart(const ParameterMap& infos) {
    AnalyticsServices::DeviceAnalytics("levelStart", infos);
    AnalyticsServices::Social("levelStart", std::nullopt, infos);
}

void EventScript::SendLevelCompleted(const ParameterMap& infos) {
    AnalyticsServices::DeviceAnalytics("levelFinish", infos);
    AnalyticsServices::Social("levelFinish", std::nullopt, infos);
}

// The outcome travels in "result"; both outcomes are one event.
void EventScript::SendLevelFailed(const ParameterMap& infos) {
    SendLevelCompleted(infos);
}

void EventScript::SendCustomEvent(std::string_view eventName, const ParameterMap& infos) {
    AnalyticsServices::Design(eventName, infos);
    AnalyticsServices::DeviceAnalytics(eventName, infos);
    AnalyticsServices::Social(eventName, std::nullopt, infos);
}

void EventScript::SendLevelStart(std::string_view progression) {
    AnalyticsServices::Progression(ProgressionStatus::Start, progression);
}

void EventScript::SendLevelCompleted(std::string_view progression) {
    AnalyticsServices::Progression(ProgressionStatus::Complete, progression);
}

void EventScript::SendLevelFailed(std::string_view progression) {
    AnalyticsServices::Progression(ProgressionStatus::Fail, progression);
}

// Reads `s` without clearing it, so a reload with no new level end in between repeats the last
// result.
void EventScript::NextScene() {
    engine::Log::Info("SA: Next Scene");
    // Before the first level end of the process the request names no placement.
    AdScript::StartInterstitial(s.value_or(std::string()), {});
}

// [SECTION] text

std::string EventScript::LevelDigits(std::int32_t level) {
    // Widened to 64 bits first, since the magnitude of the smallest int32 does not fit in an
    // int32. The sign is added after the padding and does not count as a digit: -7 gives "-0007".
    const long long magnitude = std::llabs(static_cast<long long>(level));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return level < 0 ? "-" + digits : digits;
}

std::string EventScript::DebugText(std::string_view message, const ParameterMap& infos) {
    std::string text(message);
    text += '\n';
    for (const ParameterMap::Entry& entry : infos) {
        text += entry.key;
        text += " = ";
        text += engine::ParameterText(entry.value);
        text += '\n';
    }
    return text;
}

void EventScript::DebugLog(std::string_view message, const ParameterMap& infos) {
    // The text is built only when the debug log is on, which spares the string work otherwise.
    if (debug_) engine::Log::Info(DebugText(message, infos));
}

}  // namespace StandardAssets
