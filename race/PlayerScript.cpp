#include "race/PlayerScript.h"

namespace GenoSprint {

void PlayerScript::Awake() {
    if (isPlayer) scr = this;
}

void PlayerScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void PlayerScript::SetAnimActive(bool b) {
    animActive_ = b;
}

void PlayerScript::SetLabPlayerToGame() {
    handedOver_ = true;
}

}  // namespace GenoSprint
