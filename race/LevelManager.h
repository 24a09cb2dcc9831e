#pragma once
// The game scene's level loader: picks the level template for the current level number (LevelChoice), builds
// it into the game scene when the scene is created and initialises its race record. Once the player has
// played through every template the tutorial templates are left out and the rest cycle. Its choice is also
// what the level analytics events report (levelNumber, levelName, loops).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "race/Course.h"
#include "race/RaceState.h"

namespace GenoSprint {

class LevelManager : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<LevelManager> scr;
    static inline engine::GameObject*& currentLevel = raceState.loadedLevel;
    /// The course a designer works on (genosprint --dev --course FILE, autoplay --verdict FILE): raced at
    /// every level of the session in place of the level's template while set.
    static inline std::optional<Course>& designedCourse = raceState.designedCourse;

    std::int32_t levelCount = 0;
    std::vector<std::int32_t> tutorialLevels;
    std::optional<Course> openThisLevel;
    bool spawn = true;
    std::vector<std::int32_t> lvl;
    bool allLevelsDone = false;
    bool looped = false;
    /// The template number of the course raced; 0 while nothing is loaded or openThisLevel is raced.
    std::int32_t levelName = 0;
    std::optional<Course> obj;

    /// The level number shown to the player: Values::currentLevel + 1.
    std::int32_t levelNumber = 0;
    /// How often the playable list has been run through before this level, once the tutorials dropped out.
    std::int32_t loops = 0;

    static constexpr const char* kPathPrefix = "Levels/L";
    static std::string TemplatePath(std::int32_t number) { return kPathPrefix + std::to_string(number); }

    /// Chooses the template for the current level and sets the level numbers.
    void SetValues();
    /// The template number SetValues chose; 0 for an empty list.
    std::int32_t ChooseTemplate() const { return chosen_; }
    void SpawnLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    std::int32_t chosen_ = 0;
};

}  // namespace GenoSprint
