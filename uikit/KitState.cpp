/*
 * Drops all shared values, gradient sprites included, by assigning fresh defaults.
 */
#include "uikit/KitState.h"

#include "platform/render/Sprite.h"

namespace StandardAssets {

void ResetKitState() {
    kitState = {};
}

}  // namespace StandardAssets
