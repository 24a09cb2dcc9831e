#pragma once
// LevelSpawnManager: the plain level loader, for a scene that builds a level without a race record. It
// chooses by the same rule as LevelManager (LevelChoice) with templates numbered 1 .. levelCount at
// "Levels/Level " + number. The game scene carries a LevelManager only; the level analytics events read a
// LevelSpawnManager's numbers when a scene holds this loader alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "race/Course.h"
#include "race/RaceState.h"

namespace GenoSprint {

class LevelSpawnManager : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<LevelSpawnManager> scr;

    // Scene data.
    std::int32_t levelCount = 1;
    std::vector<std::int32_t> tutorialLevels;
    bool spawn = true;
    bool openThis = false;
    std::optional<Course> openThisLevel;
    static inline engine::GameObject*& currentLevel = raceState.spawnedLevel;
    static constexpr const char* kPathPrefix = "Levels/Level ";

    std::vector<std::int32_t> lvlList;
    bool looped = false;

    /// The level number shown to the player: Values::currentLevel + 1.
    std::int32_t levelNumber = 0;
    /// The template number chosen; 0 while nothing is chosen.
    std::int32_t levelName = 0;
    /// How often the playable list has been run through after the tutorial templates.
    std::int32_t loops = 0;

    void Awake() override { scr = this; }
    void Start() override;
    void OnDestroy() override;

    /// Chooses the template for the current level and sets levelNumber and loops.
    void SetValues();
    /// Builds the chosen template and reports it in levelName.
    void SpawnLevel();

private:
    std::int32_t chosen_ = 0;
};

}  // namespace GenoSprint
