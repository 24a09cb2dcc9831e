#pragma once
// The points where the session core hands over to the subsystems built on top of it (analytics, rewards,
// the level HUD). Each hook is empty until its subsystem connects it at start-up (app/Subsystems.cpp);
// while empty, the facade's behaviour simply stops at that call.
//
//   SA::Hooks::startFill = [](int level) { if (EndItemManager::scr) EndItemManager::scr->StartFill(level); };
#include <functional>

#include "core/SA.h"

namespace StandardAssets {

struct SA::Hooks {
    Hooks() = delete;

    // Analytics.
    /// GameManager::instance->EventLevelStart(): the level start events; raises Values::allLevels.
    static inline std::function<void()> levelStart;
    /// GameManager::instance->EventLevelEnd(levelWin): the level end events.
    static inline std::function<void(bool levelWin)> levelEnd;
    /// The body of SA::SendEvents: level finish and first start through the social SDK.
    static inline std::function<void(SA::EventType eventType, int level)> sendEvents;
    /// EventScript::NextScene(): the next-scene event and the interstitial request of a scene reload.
    static inline std::function<void()> nextScene;

    // Rewards.
    /// EndItemManager::scr->StartFill(level) with the already raised level.
    static inline std::function<void(int level)> startFill;

    // Level HUD.
    /// Activates the registered level fill bar (LevelFillBar::fillBar).
    static inline std::function<void()> showFillBar;
    /// StageScript::scr->Initialize(stagesCount).
    static inline std::function<void(int stagesCount)> stages;
    /// StageScript::scr->ActivateNextStage().
    static inline std::function<void()> activateNextStage;

    /// Disconnects every hook.
    static void Clear();
};

}  // namespace StandardAssets
