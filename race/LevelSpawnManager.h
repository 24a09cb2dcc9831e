#pragma once
// LevelSpawnManager: the plain level loader of the game scene and the race's entry point for the level
// numbers that the level analytics events read through LevelSpawnManager::scr. Templates are numbered
// 1 .. levelCount and live at "Levels/Level " + number; once the player has played through them all, the
// tutorial templates are left out and the rest cycle. It builds a level without a race record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "race/Course.h"

namespace GenoSprint {

class LevelSpawnManager : public engine::Behaviour {
public:
    static inline LevelSpawnManager* scr = nullptr;

    // Scene data.
    std::int32_t levelCount = 1;
    std::vector<std::int32_t> tutorialLevels;
    bool spawn = true;
    bool openThis = false;
    std::optional<Course> openThisLevel;
    static inline engine::GameObject* currentLevel = nullptr;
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

    void SetValues();
    /// Chooses the template for the current level (levelName).
    void SpawnLevel();
};

}  // namespace GenoSprint
