#pragma once
// The race's process-wide state, every default written once: ResetRaceState (race/RaceScene.cpp) assigns a
// fresh one. The race's classes read each field under their own name (LevelManager::designedCourse, ...);
// their live instances are held by scene singletons, which need no reset.
#include <optional>

#include "race/Course.h"

namespace engine {
class GameObject;
}

namespace GenoSprint {

struct RaceState {
    /// LevelManager::currentLevel / LevelSpawnManager::currentLevel: the level object each loader built.
    engine::GameObject* loadedLevel = nullptr;
    engine::GameObject* spawnedLevel = nullptr;
    /// LevelManager::designedCourse: the course a designer works on, raced in place of the level's own.
    std::optional<Course> designedCourse;
    /// EndMechanic::playerPlace: the player's place in the level's race once it finished (0 before).
    int playerPlace = 0;
};

inline RaceState raceState;

}  // namespace GenoSprint
