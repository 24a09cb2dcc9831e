/*
 * Awake loads the level in one pass: SetValues turns the level counter into a template number and
 * the reported level numbers, then SpawnLevel finds a course, builds it and initialises its race
 * record. SpawnLevel reads lvl and chosen_, so SetValues has to run first. The built level is
 * shared through currentLevel, which OnDestroy clears.
 */
#include "race/LevelManager.h"

#include <utility>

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
    // With levelCount 5, tutorial 0, allLevelsDone false and counter 5, the list is 1 to 4 and
    // index 5 mod 4 = 1 gives template 2.
    LevelChoice choice = ChooseLevel(
        Values::currentLevel,
        {0, levelCount, tutorialLevels, allLevelsDone ? TutorialOffset::Always : TutorialOffset::Never});
    lvl = std::move(choice.list);
    looped = choice.looped;
    chosen_ = choice.templateNumber;
    levelNumber = Values::currentLevel + 1;
    if (looped) loops = choice.loops;
}

void LevelManager::SpawnLevel() {
    if (!spawn) return;
    if (openThisLevel) {
        obj = openThisLevel;
    } else if (designedCourse) {
        obj = designedCourse;
    } else {
        if (lvl.empty()) {
            engine::Log::Error("LevelManager: no level templates to choose from; no race is built");
            return;
        }
        levelName = chosen_;
        const std::string path = TemplatePath(levelName);
        obj = LoadCourse(path);
        if (!obj) {
            // Reset before the fallback loads, so that the reported number names the course
            // actually raced.
            levelName = 0;
            const std::string fallback = TemplatePath(levelName);
            engine::Log::Error("LevelManager: no level template at " + path + "; " + fallback +
                               " is raced instead");
            obj = LoadCourse(fallback);
        }
    }
    if (!obj) return;
    LevelValues& values = BuildCourse(*obj);
    currentLevel = &values.gameObject();
    values.Init();
}

}  // namespace GenoSprint
