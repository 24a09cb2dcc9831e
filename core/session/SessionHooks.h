#pragma once
// The points where the session core hands over to the subsystems built on top of it (analytics, rewards,
// the level HUD). Each hook is empty until its subsystem connects it at start-up (app/Subsystems.cpp);
// while empty, the facade's behaviour simply stops at that call.
#include <functional>

#include "core/SA.h"

namespace StandardAssets {

struct SA::Hooks {
    Hooks() = delete;

    // Every hook, each empty until its subsystem connects it.
    struct Set {
        // Analytics.
        /// GameManager::instance->EventLevelStart(): the level start events; raises Values::allLevels.
        std::function<void()> levelStart;
        /// GameManager::instance->EventLevelEnd(levelWin): the level end events.
        std::function<void(bool levelWin)> levelEnd;
        /// The body of SA::SendEvents: level finish and first start through the social SDK.
        std::function<void(SA::EventType eventType, int level)> sendEvents;
        /// EventScript::NextScene(): the next-scene event and the interstitial request of a scene reload.
        std::function<void()> nextScene;

        // Rewards.
        /// The unlock bar starts filling towards the next item, with the already raised level.
        std::function<void(int level)> startFill;

        // Level HUD.
        /// Shows the level's fill bar.
        std::function<void()> showFillBar;
        /// The stage progress shows `stagesCount` stages.
        std::function<void(int stagesCount)> stages;
        /// The stage progress moves on to the next stage.
        std::function<void()> activateNextStage;
    };
    // Clear assigns a fresh set; each hook is read and connected under its own name.
    static inline Set connected;
    static inline std::function<void()>& levelStart = connected.levelStart;
    static inline std::function<void(bool levelWin)>& levelEnd = connected.levelEnd;
    static inline std::function<void(SA::EventType eventType, int level)>& sendEvents = connected.sendEvents;
    static inline std::function<void()>& nextScene = connected.nextScene;
    static inline std::function<void(int level)>& startFill = connected.startFill;
    static inline std::function<void()>& showFillBar = connected.showFillBar;
    static inline std::function<void(int stagesCount)>& stages = connected.stages;
    static inline std::function<void()>& activateNextStage = connected.activateNextStage;

    /// Disconnects every hook.
    static void Clear();
};

}  // namespace StandardAssets
