#pragma once
// The build indices of the game's two scenes: the boot scene with the loading screen, and the game scene in
// which every level is played and which is reloaded for the next level.
namespace StandardAssets {

inline constexpr int kBootScene = 0;
inline constexpr int kGameScene = 1;

}  // namespace StandardAssets
