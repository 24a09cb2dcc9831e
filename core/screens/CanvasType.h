#pragma once
// Which screen canvas an object is. The design kit's canvas setup widget (CanvasSetup) derives from
// CanvasTypeHolder, so the screen switcher reads the type without knowing the design kit.
#include "platform/object/Component.h"

namespace StandardAssets {

enum class CanvasType {
    None = 0,
    Game = 1,
    Menu = 2,
    Settings = 3,
    Level = 4,
    Coins = 5,
    Shop = 6,
    Chest = 7
};

class CanvasTypeHolder : public engine::Behaviour {
public:
    CanvasType canvasType = CanvasType::None;
};

}  // namespace StandardAssets
