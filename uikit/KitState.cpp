/*
 * Overwrites statics of four kit classes; the objects that the cleared pointers referred to are
 * not destroyed here.
 */
#include "uikit/KitState.h"

#include "uikit/Buttons.h"
#include "uikit/DesignTime.h"
#include "uikit/Gradients.h"
#include "uikit/Resources.h"

namespace StandardAssets {

void ResetKitState() {
    Resources::scr = nullptr;
    UIGradient::uiGradient = nullptr;
    ButtonSwitch::press = false;
    ButtonSwitch::syringeCarrying = nullptr;
    DesignTime::active = false;
}

}  // namespace StandardAssets
