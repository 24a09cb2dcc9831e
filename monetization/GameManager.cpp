/*
 * Turns level starts, level ends and tutorial steps into parameter maps and passes them to
 * EventScript, in a detailed and a short form. The level numbers are fetched afresh for each
 * event. EventLevelStart raises the level counter that EventLevelEnd only reads, so a start must
 * come before its end for both to carry the same level_count.
 */
#include "monetization/GameManager.h"

#include <string>

#include "core/Values.h"
#include "monetization/EventScript.h"
#include "platform/core/Log.h"

namespace GenoSprint {

using engine::ParameterMap;
using StandardAssets::EventScript;
using StandardAssets::Values;

LevelNumbers LevelNumbers::Current() {
    // Numbers can be absent in two ways, no hook connected or a hook that returns nothing; both
    // fall through to the level counter.
    if (source)
        if (std::optional<LevelNumbers> loaded = source()) return *loaded;
    // Lives outside the resettable hooks, so the warning appears once per process even after a
    // reset.
    static bool reported = false;
    if (!reported) {
        engine::Log::Warning("SA: no level loader in the scene; level events carry the level counter only");
        reported = true;
    }
    // The counter starts from zero: currentLevel 6 gives level number 7.
    return {Values::currentLevel + 1, 0, 0};
}

void GameManager::EventLevelStart() {
    const LevelNumbers level = LevelNumbers::Current();
    // Raised before the map is built, so level_count includes the level now starting.
    ++Values::allLevels;
    ParameterMap infos;
    infos.Set("level_number", level.levelNumber)
        .Set("level_name", level.levelName)
        .Set("level_count", Values::allLevels)
        .Set("level_loop", level.loops + 1)
        .Set("level_random", "False")
        .Set("level_type", "normal");
    EventScript::LevelStart(infos);
    // Level 7 is sent as "levelStart_0007".
    EventScript::LevelStart("levelStart_" + EventScript::LevelDigits(level.levelNumber));
}

void GameManager::EventLevelEnd(bool win) {
    const LevelNumbers level = LevelNumbers::Current();
    ParameterMap infos;
    infos.Set("level_number", level.levelNumber)
        .Set("level_name", level.levelName)
        .Set("level_count", Values::allLevels)
        .Set("level_loop", level.loops + 1)
        .Set("result", win ? "win" : "lose")
        .Set("continue", std::int32_t{0})
        .Set("level_random", "False")
        .Set("level_type", "normal")
        .Set("progress", std::int32_t{100});
    EventScript::LevelEnd(infos);
    EventScript::LevelEnd(level.levelNumber, win);
}

void GameManager::EventTutorial(std::string_view step) {
    ParameterMap infos;
    infos.Set("level_number", LevelNumbers::Current().levelNumber).Set("step_name", std::string(step));
    EventScript::CustomEvent("tutorial", infos);
    EventScript::CustomEvent("tutorial");
}

void GameManager::EventCustomExample() {
    ParameterMap infos;
    infos.Set("level_number", LevelNumbers::Current().levelNumber);
    EventScript::CustomEvent("exampleEventName", infos);
}

}  // namespace GenoSprint
