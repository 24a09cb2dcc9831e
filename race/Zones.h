#pragma once
// The environment's zones for the race: the colours of the ground, the roads and the climbing walls, the
// sky and the fog, moving on every ten levels (meadow, desert, snow, volcano, then the meadow again).
#include <memory>

#include "platform/object/GameObject.h"

namespace engine {
class Material;
}

namespace GenoSprint {

class ZoningScript;

/// The shared materials a level's zone colours.
struct ZoneMaterials {
    std::shared_ptr<engine::Material> ground;
    std::shared_ptr<engine::Material> road;
    std::shared_ptr<engine::Material> cliff;
};

/// Materials with the first zone's colours, to be shared by every surface of their kind in a level.
ZoneMaterials MakeZoneMaterials();

/// Adds the zoning to the level's object; it applies the zone of the current level before the first frame.
ZoningScript& AddZoning(engine::GameObject& level, const ZoneMaterials& materials);

}  // namespace GenoSprint
