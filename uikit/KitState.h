#pragma once
// The design kit's process-wide state, every default written once: ResetKitState assigns a fresh one (for a
// fresh game or test). The kit's classes read each field under their own name (UIGradient::uiGradient,
// ButtonSwitch::press, ...). Live Resources instances are held by a scene singleton and need no reset.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace StandardAssets {

class UIGradient;

struct KitState {
    /// UIGradient::uiGradient: the screen background registered last.
    UIGradient* uiGradient = nullptr;
    /// ButtonSwitch::press: a switch is being held.
    bool switchPressed = false;
    /// ButtonSwitch::syringeCarrying: connected by the game.
    std::function<bool()> syringeCarrying;
    /// DesignTime::active: the kit runs inside the design-time shape tool.
    bool designTime = false;
    /// UIGradientScript::gradientTextures(): the gradient sprites by unique key, shared by scripts with one
    /// key.
    std::map<std::string, std::shared_ptr<engine::Sprite>> gradientTextures;
};

inline KitState kitState;

void ResetKitState();

}  // namespace StandardAssets
