/*
 * Joins the rewards to the rest of the game in two ways. Process-wide hooks forward calls to
 * whichever unlock progress the current scene holds, while a per-scene builder adds that progress,
 * the coin counter and the coin flights. The hooks and the builder meet only in
 * EndItemManager::scr.
 */
#include "rewards/Rewards.h"

#include "core/Config.h"
#include "core/screens/VersionVariants.h"
#include "core/session/GameScript.h"
#include "core/session/SessionHooks.h"
#include "lab/LabHooks.h"
#include "platform/core/Log.h"
#include "rewards/CoinBar.h"
#include "rewards/EndItemContent.h"
#include "rewards/EndItemPanel.h"
#include "rewards/IconMover.h"

namespace GenoSprint {

using EndItem::EndItemManager;

void ConnectRewards() {
    StandardAssets::SA::Hooks::startFill = [](int level) {
        // Looked up on each call, not captured, so hooks connected once still serve a scene built
        // later.
        if (EndItemManager* progress = EndItemManager::scr)
            progress->StartFill(level);
        else
            engine::Log::Warning("SA: no end item progress in the scene; the unlock bar does not fill");
    };
    LabHooks::unlock = [](std::string_view dnaName) {
        EndItemManager* progress = EndItemManager::scr;
        if (progress != nullptr) progress->Unlock(dnaName);
        // False tells the lab that no unlock progress exists to take the DNA.
        return progress != nullptr;
    };
}

void ResetRewardsState() {
    EndItemManager::search = {};
}

void AddRewards(StandardAssets::GameScript& flow, engine::GameObject* coinsCanvas,
                const std::vector<MultiRV*>& offers) {
    StandardAssets::GameScript::Version* inForce = StandardAssets::VariantOf(
        StandardAssets::Config::DesignSettings.version, flow.Amur, flow.Koala, flow.Viper, flow.Cat);
    if (inForce == nullptr) inForce = &flow.Amur;  // as the level flow itself falls back
    if (engine::GameObject* winPanel = inForce->winPanel.get())
        EndItem::BuildEndItemProgress(*winPanel, EndItem::LoadShippedEndItems());
    // Built once before the loop, because every offer's flight ends at this same counter.
    engine::Transform* coinCounter = coinsCanvas != nullptr ? &BuildCoinBar(*coinsCanvas) : nullptr;
    for (MultiRV* offer : offers) AddCoinFlight(*offer, coinCounter);
}

}  // namespace GenoSprint
