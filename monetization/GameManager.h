#pragma once
// GameManager: builds the parameter maps of the level start and level end events from the level numbers of
// the race's level loader (LevelNumbers::source) and hands them to the event router.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/object/Component.h"

namespace GenoSprint {

/// The numbers the level events carry.
struct LevelNumbers {
    std::int32_t levelNumber = 0;  // shown to the player: Values::currentLevel + 1
    std::int32_t levelName = 0;    // the level template's number
    std::int32_t loops = 0;        // passes through the level list after the tutorial levels

    // The hook, empty at process start; a reset assigns a fresh one.
    struct Hooks {
        /// The level loader's numbers; nothing while the scene has no loader. Connected by the race at
        /// start-up (app/Subsystems.cpp).
        std::function<std::optional<LevelNumbers>()> source;
    };
    static inline Hooks connected;
    static inline std::function<std::optional<LevelNumbers>()>& source = connected.source;

    /// From the source; without a loader, the shown number of Values::currentLevel and 0 for the others.
    static LevelNumbers Current();
};

class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> instance;

    void Awake() override { instance = this; }

    /// The level start events; raises Values::allLevels (saved with the next save).
    void EventLevelStart();
    void EventLevelEnd(bool win);
    void EventTutorial(std::string_view step);
    void EventCustomExample();
};

}  // namespace GenoSprint
