#pragma once
// Picks the level template for the current level number, builds it into the game scene when the scene is
// created and initialises its race record. Once the player has played through every template the tutorial
// templates are left out and the rest cycle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "race/Course.h"

namespace GenoSprint {

class LevelManager : public engine::Behaviour {
public:
    static inline LevelManager* scr = nullptr;
    static inline engine::GameObject* currentLevel = nullptr;

    std::int32_t levelCount = 0;
    std::vector<std::int32_t> tutorialLevels;
    std::optional<Course> openThisLevel;
    bool spawn = true;
    std::vector<std::int32_t> lvl;
    bool allLevelsDone = false;
    bool looped = false;
    std::int32_t levelName = 0;
    std::optional<Course> obj;

    static constexpr const char* kPathPrefix = "Levels/L";
    static std::string TemplatePath(std::int32_t number) { return kPathPrefix + std::to_string(number); }

    void SetValues();
    /// The template number for the current level; the list must not be empty.
    std::int32_t ChooseTemplate() const;
    void SpawnLevel();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
