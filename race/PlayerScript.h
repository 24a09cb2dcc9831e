#pragma once
// A runner of the race: the entry points the lab calls. The lab dinosaur writes canFly / canJump and links
// itself as myLab; the start button turns the player's runner's animations on and hands each lab dinosaur
// over when the screen is covered. Running, steering and the handover's body move belong to the race.
#include "platform/object/GameObject.h"

namespace GenoSprint {

class LabPlayer;

class PlayerScript : public engine::Behaviour {
public:
    static inline PlayerScript* scr = nullptr;

    bool isPlayer = false;
    bool right = false;
    bool canFly = false;
    bool canJump = false;
    engine::Ref<LabPlayer> myLab;

    /// Enables or disables the runner's animation controllers.
    void SetAnimActive(bool b);
    /// Takes the lab dinosaur's body into the race.
    void SetLabPlayerToGame();
    void CanFly(bool can) { canFly = can; }
    void CanJump(bool can) { canJump = can; }

    bool animActive() const { return animActive_; }
    bool handedOver() const { return handedOver_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool animActive_ = false;
    bool handedOver_ = false;
};

}  // namespace GenoSprint
