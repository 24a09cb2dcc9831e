#pragma once
// The environment's zones for the race: the colours of the ground, the roads and the climbing walls, the
// sky and the fog, moving on every ten levels (meadow, desert, snow, volcano, then the meadow again).
#include <cstdint>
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

/// The zone (0 meadow, 1 desert, 2 snow, 3 volcano) of a 0-based level number.
int ZoneOfLevel(std::int32_t level);

/// The race's distance fog: clear around the runners, the ground fading into the sky's horizon colour far
/// ahead. The zoning sets its colour.
void UseRaceFog();

/// Adds the zoning to the level's object; it applies the zone of the current level before the first frame.
ZoningScript& AddZoning(engine::GameObject& level, const ZoneMaterials& materials);

}  // namespace GenoSprint
