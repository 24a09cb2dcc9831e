/*
 * Runs the multiplier offer from display to payout. While the needle swings, its angle is turned
 * into a multiplier and an amount each frame; a click freezes it and starts a rewarded ad, whose
 * callbacks either pay out or set it swinging again. The payout is saved at once, and the coin
 * flight and next level follow in a coroutine.
 */
#include "monetization/MultiRV.h"

#include "core/SA.h"
#include "core/Values.h"
#include "core/session/GameScript.h"
#include "monetization/AdScript.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

namespace GenoSprint {

using StandardAssets::Values;

namespace {

constexpr std::int32_t kCoinIcons = 10;
constexpr float kRewardToNextLevelSeconds = 1.25f;
constexpr float kAdLeaveLimitSeconds = 120.0f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ContinueToNextLevel(float seconds) {
    if (StandardAssets::GameScript* flow = StandardAssets::GameScript::scr)
        flow->Option(seconds);
    else
        engine::Log::Error("SA: the reward offer found no level flow; the next level is not loaded");
}

}  // namespace

// A deactivated and reactivated offer shows its link 1.5 s after the latest activation, not earlier.
void MultiRV::OnEnable() {
    SetActive(noThanks, false);
    // Without this, an offer hidden and reshown after 1 s would reveal its link 0.5 s into the
    // second showing.
    CancelInvoke<&MultiRV::NoThanks>();
    Invoke<&MultiRV::NoThanks>(noThanksTime);
}

void MultiRV::NoThanks() {
    SetActive(noThanks, true);
}

// The ranges include their lower bound and exclude the upper, so 253 gives 3 and 252.9 gives 4.
// They must match the wedges drawn in RewardOfferPanel.cpp.
std::int32_t MultiRV::SectorMultiplier(float a) {
    if (a >= 298.0f && a < 360.0f) return 2;
    if (a >= 253.0f && a < 298.0f) return 3;
    if (a >= 208.0f && a < 253.0f) return 4;
    if (a >= 180.0f && a < 208.0f) return 5;
    return 0;
}

void MultiRV::CheckRotation() {
    if (!rotate) return;
    const std::int32_t multi = SectorMultiplier(rotate->localEulerAngles().z);
    // Outside the dial the last multiplier stays. An unchanged one returns early, so the texts are
    // not rewritten every frame.
    if (multi == 0 || multi == currentMulti) return;
    currentMulti = multi;
    RefreshText();
}

void MultiRV::RefreshText() {
    if (txtGet) txtGet->SetText(text + std::to_string(currentMulti));
    // A base of 50 on sector 4 offers 200.
    multiValue = value * currentMulti;
    if (txtValue) txtValue->SetText(std::to_string(multiValue));
}

void MultiRV::SetValue(std::int32_t newValue) {
    value = newValue;
    RefreshText();
    // With levelMod 3 the offer shows on levels 0, 3, 6 and so on. A levelMod of 0 leaves only
    // level 0, and testing it first avoids a division by zero.
    const bool offered =
        value != 0 && (Values::currentLevel == 0 || (levelMod != 0 && Values::currentLevel % levelMod == 0));
    gameObject().SetActive(offered);
    if (!offered) SetActive(normalButton, true);
}

void MultiRV::SetNeedleSwinging(bool swinging) {
    if (anim) anim->SetEnabled(swinging);
}

void MultiRV::Click() {
    // CheckRotation keeps running during the ad, so a moving needle would change the amount the
    // player pressed for.
    SetNeedleSwinging(false);
    // The ad's callbacks may run after this panel is gone, so they hold a reference they can test.
    engine::Ref<MultiRV> self(this);
    StandardAssets::AdScript::StartReward(
        "getX" + std::to_string(currentMulti),
        [self] {
            if (self) self->Reward();
        },
        [self] {
            if (self) self->SetNeedleSwinging(true);
        });
}

void MultiRV::Reward() {
    // Credited and saved before the coroutine starts, so the coins do not depend on it finishing.
    GetValue();
    SetActive(button, false);
    SetActive(noThanks, false);
    StartCoroutine(ShowRewardThenGoOn());
}

// The reward is granted while the ad still covers the screen; the coins burst and fly, and the wait before
// the next level's fade runs, only once the player is back on the panel (bounded, should the ad never
// report that it left).
engine::Task MultiRV::ShowRewardThenGoOn() {
    for (float waited = 0.0f; StandardAssets::AdScript::rewardedOnScreen && waited < kAdLeaveLimitSeconds;
         waited += engine::Time::unscaledDeltaTime())
        co_await engine::NextFrame{};
    if (coinFlight) {
        const engine::Vector3 start = trIconStart ? trIconStart->position() : transform().position();
        coinFlight(start, kCoinIcons, multiValue);
    }
    ContinueToNextLevel(kRewardToNextLevelSeconds);
}

void MultiRV::GetValue() {
    Values::money += multiValue;
    StandardAssets::SA::Hide::Save();
}

void MultiRV::ClickNoThanks() {
    SetActive(button, false);
    ContinueToNextLevel(0.0f);
}

}  // namespace GenoSprint
