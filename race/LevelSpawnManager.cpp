/*
 * Picks a template by level number and builds its course at Start, after SetValues has prepared
 * the list and the loop count. A preset course replaces the choice when openThis is set, and a
 * template that cannot be loaded leaves the scene without a course.
 */
#include "race/LevelSpawnManager.h"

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
    lvlList = NumberedList(1, levelCount);
    if (Values::currentLevel < static_cast<std::int32_t>(lvlList.size())) return;
    RemoveTutorials(lvlList, tutorialLevels);
    looped = true;
    const auto entries = static_cast<std::int32_t>(lvlList.size());
    const auto tutorials = static_cast<std::int32_t>(tutorialLevels.size());
    // With 10 templates, 2 of them tutorials, level 10 gives (10 - 2) / 8 = 1 loop, and SpawnLevel
    // picks index 8 mod 8 = 0, the first playable template.
    loops = entries == 0 ? 0 : (Values::currentLevel - tutorials) / entries;
}

void LevelSpawnManager::SpawnLevel() {
    if (!spawn) return;
    std::optional<Course> level;
    if (openThis && openThisLevel) {
        level = openThisLevel;
    } else {
        if (lvlList.empty()) return;
        const auto entries = static_cast<std::int32_t>(lvlList.size());
        std::int32_t n = Values::currentLevel;
        if (looped) n -= static_cast<std::int32_t>(tutorialLevels.size());
        levelName = lvlList[static_cast<std::size_t>(WrapIndex(n, entries))];
        const std::string path = kPathPrefix + std::to_string(levelName);
        level = LoadCourse(path);
        if (!level) engine::Log::Warning("LevelSpawnManager: no level at " + path);
    }
    if (level) currentLevel = &BuildCourse(*level).gameObject();
}

}  // namespace GenoSprint
