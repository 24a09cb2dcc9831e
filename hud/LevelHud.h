#pragma once
// Builds the level HUD into the game scene and connects it to the session facade: the level text, the fill
// bar and the stage points on the level canvas, and the end-of-level bar of the result panels.
#include "platform/math/Vector2.h"
#include "uikit/KitEnums.h"

namespace engine {
class GameObject;
}

namespace StandardAssets {
class LevelBarDesign;
class LevelFillBar;
class LevelText;
class StageScript;
}  // namespace StandardAssets

namespace GenoSprint {

struct LevelHud {
    StandardAssets::LevelText* levelText = nullptr;
    StandardAssets::LevelFillBar* fillBar = nullptr;
    StandardAssets::StageScript* stages = nullptr;
};

/// The HUD across the top of the level canvas: the level text, below it the fill bar (hidden until the
/// level's progress is first set) and the row of stage points (empty until the stages are set).
LevelHud BuildLevelHud(engine::GameObject& levelCanvas);

/// The end-of-level bar for `outcome` under `panel`, centred at `offset` from the panel's middle, in each
/// panel design's variant.
StandardAssets::LevelBarDesign& BuildLevelBar(engine::GameObject& panel, StandardAssets::EndOutcome outcome,
                                              engine::Vector2 offset);

/// Connects the session facade's HUD hooks (SA::SetFill, SA::Stages, SA::ActivateNextStage) to the HUD.
void ConnectHud();

/// Forgets the HUD's registered objects: for hosts that run several sessions.
void ResetHudState();

}  // namespace GenoSprint
