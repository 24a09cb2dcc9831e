#pragma once
// EventScript: the analytics event router. Level start and end events go to the device-analytics and social
// SDKs, progression and design events to the game-analytics SDK; every event is written to the debug log.
// The router object also runs the analytics level timer, in real time, while the level is in play.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Action.h"
#include "platform/object/Component.h"
#include "platform/sdk/ParameterMap.h"

namespace StandardAssets {

// The class-level state of EventScript.
struct EventRouterState {
    /// "win" or "lose": the result of the last level end of the process; none before the first.
    std::optional<std::string> s;
    /// Every event is written to the log.
    bool debug_ = true;
};

class EventScript : public engine::Behaviour {
public:
    /// The router: the first one created while no live router exists.
    static inline engine::Ref<EventScript> eventScript;
    // Class-level state: every default written once, in EventRouterState; a reset assigns a fresh one.
    static inline EventRouterState state;
    static inline std::optional<std::string>& s = state.s;
    static inline bool& debug_ = state.debug_;

    bool _startCountLevelTime = false;
    float _levelTime = 0.0f;

    void Awake() override;
    void LateUpdate() override;

    static void LevelStart(const engine::ParameterMap& infos);
    static void LevelStart(std::string_view eventName);
    /// Adds "time" (whole seconds of the level timer) to `infos`.
    static void LevelEnd(engine::ParameterMap infos);
    static void LevelEnd(std::int32_t level, bool win);
    static void CustomEvent(std::string_view eventName, const engine::ParameterMap& infos);
    /// Writes the debug log only; nothing is sent.
    static void CustomEvent(std::string_view eventName);

    static void SendLevelStart(const engine::ParameterMap& infos);
    static void SendLevelCompleted(const engine::ParameterMap& infos);
    static void SendLevelFailed(const engine::ParameterMap& infos);
    static void SendCustomEvent(std::string_view eventName, const engine::ParameterMap& infos);
    static void SendLevelStart(std::string_view progression);
    static void SendLevelCompleted(std::string_view progression);
    static void SendLevelFailed(std::string_view progression);

    /// The scene reload's event: a log line and an interstitial request with the last level's result.
    static void NextScene();

    /// `start`: the timer restarts from 0; false stops it. Returns the timer's seconds.
    float StartCountLevelTime(bool start);

    static void GetReward(const engine::Action&) {}
    static void LoadSceneFinished() {}
    static void ShowBanner() {}
    static void HideBanner() {}

    /// A level number in at least four digits with leading zeros: 7 -> "0007", 12345 -> "12345".
    static std::string LevelDigits(std::int32_t level);
    /// The debug log text: the message, a line break, then "key = value" and a line break per parameter.
    static std::string DebugText(std::string_view message, const engine::ParameterMap& infos);

private:
    static void DebugLog(std::string_view message, const engine::ParameterMap& infos);
    static void StartLevelTimer();
    static float StopLevelTimer();
};

}  // namespace StandardAssets
