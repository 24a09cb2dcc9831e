// Each subsystem adds one line to each list below, in the order its objects must be created.
#include "app/Subsystems.h"

#include "app/GameScene.h"
#include "core/session/ProcessState.h"
#include "hud/LevelHud.h"
#include "lab/LabScene.h"
#include "lab/TutorialScript.h"
#include "monetization/Monetization.h"
#include "monetization/MultiRV.h"
#include "monetization/RewardOfferPanel.h"
#include "presentation/SoundManager.h"
#include "race/RaceScene.h"
#include "rewards/Rewards.h"
#include "uikit/KitState.h"

namespace GenoSprint {

// Both ResetProcess and ConnectSubsystems come through here, so the same functions can be handed
// to the registry more than once in a process.
void AddProcessStateResets() {
    StandardAssets::AddProcessStateReset(&SoundManager::ClearRequests);
    StandardAssets::AddProcessStateReset(&ResetMonetizationState);
    StandardAssets::AddProcessStateReset(&ResetLabState);
    StandardAssets::AddProcessStateReset(&StandardAssets::ResetKitState);
    StandardAssets::AddProcessStateReset(&ResetRaceState);
    StandardAssets::AddProcessStateReset(&ResetRewardsState);
    StandardAssets::AddProcessStateReset(&ResetHudState);
}

void ResetProcess() {
    // Registering first makes the reset cover every subsystem even when ConnectSubsystems has not
    // run yet, as when a benchmark resets before its first boot.
    AddProcessStateResets();
    StandardAssets::ResetProcessState();
}

void ConnectSubsystems() {
    AddProcessStateResets();
    ConnectUiSounds();
    ConnectMonetization();
    ConnectRace();
    ConnectRewards();
    ConnectHud();
}

void ContributeToGameScene(GameSceneObjects& scene) {
    // The content outlives this call's first use: the lab and the race are built from the same
    // loaded copy.
    const LabContent content = LoadShippedLabContent();
    const LabObjects lab = BuildLab(content, scene.menuCanvas, scene.mainCamera);
    // The level canvas (the HUD's) shows in the race: the steering hint goes there.
    if (lab.tutorial != nullptr && scene.levelCanvas != nullptr)
        lab.tutorial->raceCanvas = &scene.levelCanvas->transform();
    // Has to follow BuildLab, whose objects it takes over.
    BuildRaceObjects(lab, content, scene.countdown);
    AddMonetization();
    if (scene.levelCanvas != nullptr) BuildLevelHud(*scene.levelCanvas);
    // The offers are built first, as an argument, and handed to the rewards. Without a game script
    // neither is added.
    if (scene.gameScript != nullptr)
        AddRewards(*scene.gameScript, scene.coinsCanvas, AddRewardOffers(*scene.gameScript));
}

}  // namespace GenoSprint
