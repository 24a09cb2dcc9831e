#pragma once
// The game's two scenes: the boot scene (build index 0) with the loading screen, and the game scene (build
// index 1) in which every level is played and which is reloaded for the next level.
namespace engine {
class Scene;
}

namespace GenoSprint {

constexpr int kBootScene = 0;
constexpr int kGameScene = 1;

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
