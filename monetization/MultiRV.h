#pragma once
// MultiRV: the win panel's offer to multiply the level's coins by watching a rewarded video. A needle swings
// over a dial (an animation on the panel); the sector under it gives the multiplier, 2 to 5, shown on the
// button as "GET X" + multiplier with the multiplied amount. Pressing the button stops the needle and asks
// for a rewarded video; the reward credits and saves the coins, starts the coin flight and loads the next
// level after 1.25 s. The no-thanks link appears a moment after the offer and loads the next level at once.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/runtime/Sequence.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace GenoSprint {

class MultiRV : public engine::Behaviour {
public:
    /// The offer object last created.
    static inline engine::Ref<MultiRV> scr;

    // Scene data.
    engine::Ref<engine::GameObject> normalButton;  // plain continue button, shown instead of the offer
    std::int32_t levelMod = 3;                     // the offer shows on levels that are multiples of this
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> noThanks;
    float noThanksTime = 1.5f;
    std::string text = "GET X";
    std::int32_t value = 0;  // the level's base coin amount
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Text> txtGet;
    /// The coin flight (world start, icon limit, coins carried), connected by its owner, the rewards
    /// (AddCoinFlight). Empty: the reward shows no flight.
    std::function<void(engine::Vector3 start, std::int32_t icons, std::int32_t coins)> coinFlight;
    engine::Ref<engine::Transform> trIconStart;
    engine::Ref<engine::Transform> rotate;  // the needle; its z angle selects the multiplier
    engine::Ref<engine::Behaviour> anim;    // the animation that swings the needle

    std::int32_t multiValue = 0;  // value * currentMulti: the amount offered
    std::int32_t currentMulti = 0;

    void Awake() override { scr = this; }
    void OnEnable() override;
    void Update() override { CheckRotation(); }

    void NoThanks();
    void CheckRotation();
    void RefreshText();
    /// Sets the base amount and shows either the offer or the plain continue button.
    void SetValue(std::int32_t newValue);
    void Click();
    void Reward();
    /// The reward's coin flight, shown once the rewarded ad has left the screen, and the next level after
    /// it has landed.
    engine::Task ShowRewardThenGoOn();
    void GetValue();
    void ClickNoThanks();

    /// The multiplier of the dial sector at needle angle `a` (degrees, 0..360); 0 below 180 degrees.
    static std::int32_t SectorMultiplier(float a);

private:
    void SetNeedleSwinging(bool swinging);
};

}  // namespace GenoSprint
