#pragma once
// Builds and registers the game's two scenes (core/boot/SceneIndex.h).
#include "core/boot/SceneIndex.h"

namespace engine {
class Scene;
}

namespace GenoSprint {

using StandardAssets::kBootScene;
using StandardAssets::kGameScene;

/// Connects the subsystems to the session core and registers both scenes with the running engine. A host
/// calls it once after creating its engine, then loads the boot scene.
void RegisterScenes();

/// Development builds only: the game scene then feeds every frame's keys to the development aids
/// (F start, G win, H lose, J reload, X next stage, Y three stages). Off by default, since a player's
/// keys must not end levels.
void SetDevelopmentKeys(bool enabled);

void BuildBootScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);

}  // namespace GenoSprint
