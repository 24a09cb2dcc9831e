#pragma once
// The coin as the rewards draw it: a gold disc with a darker rim and a light face, in the kit's gold.
#include "platform/object/GameObject.h"

namespace StandardAssets {

/// A coin icon of the given side under `parent`, centred on it; it catches no taps.
engine::GameObject& CoinIcon(engine::GameObject& parent, float size);

}  // namespace StandardAssets
