/*
 * Turns the saved level number into a course and builds it while the scene wakes. SetValues must
 * fill the list before SpawnLevel picks from it, unless a course is set in openThisLevel, which
 * bypasses the list. The built record is then initialised, which makes it available to the rest of
 * the race.
 */
#include "race/LevelManager.h"

#include "core/Values.h"
#include "platform/core/Log.h"
#include "race/CourseBuilder.h"
#include "race/LevelChoice.h"
#include "race/LevelValues.h"

namespace GenoSprint {

using StandardAssets::Values;

void LevelManager::Awake() {
    scr = this;
    SetValues();
    SpawnLevel();
}

void LevelManager::OnDestroy() {
    if (scr == this) scr = nullptr;
    currentLevel = nullptr;
}

void LevelManager::SetValues() {
    lvl = NumberedList(0, levelCount);
    // Level numbers start at 0: with 10 templates, levels 0 to 9 use the full list and level 10 is
    // the first without tutorials.
    if (Values::currentLevel < static_cast<std::int32_t>(lvl.size())) return;
    RemoveTutorials(lvl, tutorialLevels);
    looped = true;
}

std::int32_t LevelManager::ChooseTemplate() const {
    std::int32_t n = Values::currentLevel;
    if (allLevelsDone) n -= static_cast<std::int32_t>(tutorialLevels.size());
    return lvl[static_cast<std::size_t>(WrapIndex(n, static_cast<std::int32_t>(lvl.size())))];
}

void LevelManager::SpawnLevel() {
    if (!spawn) return;
    if (openThisLevel) {
        obj = openThisLevel;
    } else {
        if (lvl.empty()) {
            engine::Log::Error("LevelManager: no level templates to choose from; no race is built");
            return;
        }
        levelName = ChooseTemplate();
        const std::string path = TemplatePath(levelName);
        obj = LoadCourse(path);
        if (!obj) {
            const std::string fallback = TemplatePath(0);
            engine::Log::Error("LevelManager: no level template at " + path + "; " + fallback +
                               " is raced instead");
            obj = LoadCourse(fallback);
        }
    }
    if (!obj) return;
    LevelValues& values = BuildCourse(*obj);
    currentLevel = &values.gameObject();
    // Init hangs the finish trigger on the last track, so the course has to be built first.
    values.Init();
}

}  // namespace GenoSprint
