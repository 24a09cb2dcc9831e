/*
 * Chooses the zone of the current level and writes its colours into materials and its sky and fog
 * into the global render settings. Start must set index first, since the three Change methods read
 * it.
 */
#include "presentation/ZoningScript.h"

#include "core/Values.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace GenoSprint {

namespace {

template <typename T>
const T& Cycled(const std::vector<T>& list, std::int32_t index) {
    // The list must not be empty, as the remainder would divide by zero, so callers test for that
    // first. With three entries, index 7 picks entry 1.
    return list[static_cast<std::size_t>(index) % list.size()];
}

}  // namespace

std::int32_t ZoningScript::ZoneOf(std::int32_t level, std::int32_t changeLevel) {
    if (changeLevel <= 0 || level < 0) return 0;
    // Integer division: with a changeLevel of 10, levels 0 to 9 are zone 0 and level 25 is zone 2.
    return level / changeLevel;
}

void ZoningScript::Start() {
    index = ZoneOf(StandardAssets::Values::currentLevel, changeLevel);
    ChangeColor();
    ChangeSkybox();
    ChangeFog();
}

void ZoningScript::ChangeColor() {
    for (const ColorSets& set : colorSets) {
        if (set.colors.empty()) {
            // Content without colours for its materials: they keep the colour they have.
            if (!set.mats.empty())
                engine::Log::Warning("ZoningScript: colour set " + set.n + " has no colours");
            continue;
        }
        for (const auto& m : set.mats)
            if (m) m->color = Cycled(set.colors, index);
    }
}

void ZoningScript::ChangeSkybox() {
    if (matSkybox.empty()) return;
    engine::RenderSettings::skybox = Cycled(matSkybox, index);
}

void ZoningScript::ChangeFog() {
    // Returning here leaves the global fog settings as they were; it does not switch fog off.
    if (colorFogs.empty() || !fog) return;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = Cycled(colorFogs, index);
}

}  // namespace GenoSprint
