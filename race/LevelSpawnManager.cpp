/*
 * Chooses a level in Start and builds it, with no race record to initialise. SetValues fills
 * lvlList and chosen_, which SpawnLevel then turns into a path. A course set in the scene takes
 * precedence, but only while openThis is on as well.
 */
#include "race/LevelSpawnManager.h"

#include <utility>

#include "core/Values.h"
#include "platform/core/Log.h"
#include "race/CourseBuilder.h"
#include "race/LevelChoice.h"
#include "race/LevelValues.h"

namespace GenoSprint {

using StandardAssets::Values;

void LevelSpawnManager::Start() {
    SetValues();
    SpawnLevel();
}

void LevelSpawnManager::OnDestroy() {
    if (scr == this) scr = nullptr;
    currentLevel = nullptr;
}

void LevelSpawnManager::SetValues() {
    levelNumber = Values::currentLevel + 1;
    // With levelCount 5, tutorial 1 and counter 5, the list is 2 to 5 and the lowered counter is
    // 4: index 0, template 2, loops 1.
    LevelChoice choice =
        ChooseLevel(Values::currentLevel, {1, levelCount, tutorialLevels, TutorialOffset::OnceLooped});
    lvlList = std::move(choice.list);
    looped = choice.looped;
    chosen_ = choice.templateNumber;
    if (looped) loops = choice.loops;
}

void LevelSpawnManager::SpawnLevel() {
    if (!spawn) return;
    std::optional<Course> level;
    if (openThis && openThisLevel) {
        level = openThisLevel;
    } else {
        if (lvlList.empty()) return;
        levelName = chosen_;
        const std::string path = kPathPrefix + std::to_string(levelName);
        level = LoadCourse(path);
        if (!level) engine::Log::Warning("LevelSpawnManager: no level at " + path);
    }
    if (level) currentLevel = &BuildCourse(*level).gameObject();
}

}  // namespace GenoSprint
