#pragma once
// The game's own icon artwork, drawn as vector shapes so it stays crisp at any size. Each design version has
// its own set: Amur bold and rounded, Koala extra round and chunky, Viper thin and angular, Cat rounded with
// hollow, outlined bodies.
#include <memory>

#include "core/config/DesignEnums.h"
#include "platform/render/VectorArt.h"
#include "uikit/KitEnums.h"
#include "uikit/Resources.h"

namespace StandardAssets {

/// The artwork of one icon in one version's style (None draws the ad icon).
std::shared_ptr<const engine::VectorArt> IconArt(UIIcon icon, Version version);

/// The eleven icon sprites of one version.
Resources::Icons IconSet(Version version);

}  // namespace StandardAssets
