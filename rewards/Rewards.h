#pragma once
// How the rewards plug into the session core, the lab and the game scene.
//
//   ConnectRewards();   once at start-up: the bar's start after a won level, the lab's unlock button
//   AddRewards(...);    while each game scene is built: the unlock progress on the win panel in force, the
//                       coin counter and a coin flight for every reward offer
#include <vector>

namespace engine {
class GameObject;
}

namespace StandardAssets {
class GameScript;
}

namespace GenoSprint {

class MultiRV;

/// Connects SA::Hooks::startFill and LabHooks::unlock to the scene's unlock progress.
void ConnectRewards();

/// The rewards' process-wide state back to a fresh process's (the process state registry).
void ResetRewardsState();

/// The rewards of one game scene: the unlock progress in the win panel of the design version in force, the
/// coin counter in `coinsCanvas` (when given) and the coin flight of each offer.
void AddRewards(StandardAssets::GameScript& flow, engine::GameObject* coinsCanvas,
                const std::vector<MultiRV*>& offers);

}  // namespace GenoSprint
