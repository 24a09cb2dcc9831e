/*
 * Turns one table of zone colours into materials and a configured ZoningScript. MakeZoneMaterials
 * paints with the table's first row, and AddZoning gives the script those materials together with
 * the colours of every row.
 */
#include "race/Zones.h"

#include <array>

#include "platform/render/Material.h"
#include "presentation/ZoningScript.h"
#include "race/RaceLook.h"

namespace GenoSprint {

namespace {

using RaceLook::Hex;

struct Zone {
    unsigned ground, road, cliff, skyTop, skyHorizon, fog;
};

constexpr std::array<Zone, 4> kZones{{
    {0x90BE6D, 0xE9C46A, 0x9C6644, 0x4D9DE0, 0xBDE4FF, 0xBDE4FF},  // meadow
    {0xE3B96F, 0xF6E7C1, 0xB5651D, 0xF08A4B, 0xFFE3B3, 0xFFD9A0},  // desert
    {0xEEF4F8, 0x8FA6B2, 0x5C6B73, 0x274690, 0xC9D6EA, 0xDCE6F2},  // snow
    {0x3D3B40, 0xB08968, 0x2B2D42, 0x14143A, 0x7B2D5B, 0x5B2A4A},  // volcano
}};

constexpr int kLevelsPerZone = 10;

}  // namespace

ZoneMaterials MakeZoneMaterials() {
    return {RaceLook::Paint("Meadow", Hex(kZones[0].ground)), RaceLook::Paint("Road", Hex(kZones[0].road)),
            RaceLook::Paint("Climbing wall", Hex(kZones[0].cliff))};
}

ZoningScript& AddZoning(engine::GameObject& level, const ZoneMaterials& materials) {
    auto& zoning = level.AddComponent<ZoningScript>();
    zoning.changeLevel = kLevelsPerZone;
    zoning.fog = true;
    ZoningScript::ColorSets ground{"Ground", ZoningType::Ground, {}, {materials.ground}};
    ZoningScript::ColorSets edge{"Edge", ZoningType::Edge, {}, {materials.road}};
    ZoningScript::ColorSets walls{"VerticalFog", ZoningType::VerticalFog, {}, {materials.cliff}};
    // Each pass adds one entry to every list, so the same index means the same zone in the ground,
    // edge, wall, sky and fog lists. A new zone needs just another row and a matching array size.
    for (const Zone& z : kZones) {
        ground.colors.push_back(Hex(z.ground));
        edge.colors.push_back(Hex(z.road));
        walls.colors.push_back(Hex(z.cliff));
        auto sky = RaceLook::Paint("Sky", Hex(z.skyTop));
        sky->SetColor(engine::Material::kBottomColor, Hex(z.skyHorizon));
        zoning.matSkybox.push_back(std::move(sky));
        zoning.colorFogs.push_back(Hex(z.fog));
    }
    // The sets are copied here, so this must follow the loop that fills their colours.
    zoning.colorSets = {ground, edge, walls};
    return zoning;
}

}  // namespace GenoSprint
