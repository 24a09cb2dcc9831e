/*
 * Turns a session event type into calls to the social analytics service, or logs an error and
 * sends nothing while events are switched off in the config.
 */
#include "monetization/SessionEvents.h"

#include "core/Config.h"
#include "core/Values.h"
#include "monetization/AnalyticsServices.h"
#include "monetization/GameManager.h"
#include "platform/core/Log.h"

namespace StandardAssets {

using engine::ParameterMap;

namespace {

// Until the end-of-level wait has passed, the level counter still points at the level just played.
std::int32_t FinishedLevel(std::int32_t level) {
    return level != 0 ? level : GenoSprint::LevelNumbers::Current().levelNumber;
}

// Sends two events: one with the level alone, one that adds time and completion. Those two are
// read from Values at this moment, so they must be set before the call.
void SendLevelFinish(std::int32_t level) {
    ParameterMap completed;
    completed.Set("level", level);
    AnalyticsServices::Social("LevelCompleted", std::nullopt, completed);
    ParameterMap data;
    data.Set("level", level).Set("neededtime", Values::neededTime).Set("completed", Values::levelCompleted);
    AnalyticsServices::Social("LevelData", 1.0f, data);
}

}  // namespace

void SendSessionEvents(SA::EventType eventType, std::int32_t level) {
    if (!Config::Settings.logEvents) {
        engine::Log::Error("Events sind ausgeschaltet. In Config.Settings logEvents true setzen.");
        return;
    }
    switch (eventType) {
        case SA::EventType::FirstTimeStart:
            AnalyticsServices::Social("FIRST", std::nullopt, {});
            break;
        case SA::EventType::LevelFinish:
            // Level 0 is resolved here, so both events carry the same number.
            SendLevelFinish(FinishedLevel(level));
            break;
    }
}

}  // namespace StandardAssets
