#include "race/LevelSpawnManager.h"

#include <algorithm>

#include "core/Values.h"

namespace GenoSprint {

using StandardAssets::Values;

void LevelSpawnManager::Start() {
    SetValues();
    SpawnLevel();
}

void LevelSpawnManager::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void LevelSpawnManager::SetValues() {
    levelNumber = Values::currentLevel + 1;
    lvlList.clear();
    for (std::int32_t n = 1; n <= levelCount; ++n) lvlList.push_back(n);
    if (Values::currentLevel < static_cast<std::int32_t>(lvlList.size())) return;
    for (std::int32_t tutorial : tutorialLevels) {
        auto it = std::find(lvlList.begin(), lvlList.end(), tutorial);
        if (it != lvlList.end()) lvlList.erase(it);
    }
    looped = true;
    const auto entries = static_cast<std::int32_t>(lvlList.size());
    const auto tutorials = static_cast<std::int32_t>(tutorialLevels.size());
    loops = entries == 0 ? 0 : (Values::currentLevel - tutorials) / entries;
}

void LevelSpawnManager::SpawnLevel() {
    if (!spawn || lvlList.empty()) return;
    const auto entries = static_cast<std::int32_t>(lvlList.size());
    std::int32_t n = Values::currentLevel;
    if (looped) n -= static_cast<std::int32_t>(tutorialLevels.size());
    // A negative n (more tutorials than levels played) still picks a template of the list.
    const std::int32_t index = ((n % entries) + entries) % entries;
    levelName = lvlList[static_cast<std::size_t>(index)];
}

}  // namespace GenoSprint
