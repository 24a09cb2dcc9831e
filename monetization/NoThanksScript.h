#pragma once
// NoThanksScript: reveals an object (a no-thanks link) a moment after its panel is shown, so the player sees
// the offer first.
#include "platform/object/Component.h"

namespace GenoSprint {

class NoThanksScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> text;  // the object to reveal
    float time = 2.0f;                     // seconds

    void OnEnable() override;
    void Show();
};

}  // namespace GenoSprint
