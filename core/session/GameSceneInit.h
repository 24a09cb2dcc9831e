#pragma once
// GameSceneInit: opens the menu screen when the game scene starts, through the StaticObjects on its object.
#include "platform/object/Component.h"

namespace StandardAssets {

class GameSceneInit : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace StandardAssets
