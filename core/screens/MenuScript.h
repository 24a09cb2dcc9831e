#pragma once
// MenuScript: shows the menu variant of the configured Version whenever the menu is enabled.
#include "platform/object/GameObject.h"

namespace StandardAssets {

class MenuScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Koala;
    engine::Ref<engine::GameObject> Cat;
    engine::Ref<engine::GameObject> Amur;
    engine::Ref<engine::GameObject> Viper;

    void OnEnable() override;
};

}  // namespace StandardAssets
