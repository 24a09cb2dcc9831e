// Each subsystem adds one line to each list below, in the order its objects must be created.
#include "app/Subsystems.h"

#include "app/GameScene.h"
#include "app/SceneStyle.h"
#include "lab/LabScene.h"
#include "monetization/Monetization.h"
#include "monetization/MultiRV.h"
#include "monetization/RewardOfferPanel.h"

namespace GenoSprint {

void ConnectSubsystems() {
    // Analytics, rewards and the level HUD connect StandardAssets::SA::Hooks here, e.g.
    //   ConnectAnalytics();
    ConnectMonetization();
}

void ContributeToGameScene(GameSceneObjects& scene) {
    // The lab, the race and the HUD build their objects here.
    BuildLab(scene.menuCanvas, scene.mainCamera);
    AddMonetization();
    if (scene.gameScript != nullptr)
        for (MultiRV* offer : AddRewardOffers(*scene.gameScript)) StyleRewardOffer(*offer);
}

}  // namespace GenoSprint
