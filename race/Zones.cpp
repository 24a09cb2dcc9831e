/*
 * Holds the colour table of the four zones and hands it to a ZoningScript. MakeZoneMaterials makes
 * the surface materials; AddZoning ties the ones it is given to one colour list per kind of
 * surface, and adds a sky and a fog colour per zone. A level's surfaces must use the same
 * materials that go to AddZoning, or the zone colours will not reach them.
 */
#include "race/Zones.h"

#include <array>

#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "presentation/ZoningScript.h"
#include "race/RaceLook.h"

namespace GenoSprint {

namespace {

using RaceLook::Hex;

struct Zone {
    unsigned ground, road, cliff, skyTop, skyHorizon, fog;
};

constexpr std::array<Zone, 4> kZones{{
    {0x86C25A, 0xE9C46A, 0x9C6644, 0x4D9DE0, 0xBDE4FF, 0xBDE4FF},  // meadow
    {0xDCA35E, 0xF6E7C1, 0xB5651D, 0x5AA9E6, 0xFCE3BC, 0xFCE3BC},  // desert
    {0xF4F8FB, 0xC98B6B, 0x5C6B73, 0x2F64B8, 0xA9C7EC, 0xA9C7EC},  // snow
    {0x45393D, 0xB08968, 0x2B2D42, 0x14143A, 0x7B2D5B, 0x7B2D5B},  // volcano
}};

constexpr int kLevelsPerZone = 10;
// Fog: none up to here, the fog colour from there on (world units from the camera).
constexpr float kFogStart = 45.0f;
constexpr float kFogEnd = 320.0f;

}  // namespace

int ZoneOfLevel(std::int32_t level) {
    // The remainder starts the cycle again after the last zone: a ZoneOf result of 5 gives zone 1.
    return ZoningScript::ZoneOf(level, kLevelsPerZone) % static_cast<int>(kZones.size());
}

void UseRaceFog() {
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogStartDistance = kFogStart;
    engine::RenderSettings::fogEndDistance = kFogEnd;
}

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
    // Each list gets one entry per pass, so an index means the same zone in all of them.
    for (const Zone& z : kZones) {
        ground.colors.push_back(Hex(z.ground));
        edge.colors.push_back(Hex(z.road));
        walls.colors.push_back(Hex(z.cliff));
        auto sky = RaceLook::Paint("Sky", Hex(z.skyTop));
        sky->SetColor(engine::Material::kBottomColor, Hex(z.skyHorizon));
        zoning.matSkybox.push_back(std::move(sky));
        zoning.colorFogs.push_back(Hex(z.fog));
    }
    // The braces copy the sets, so this has to follow the loop that fills them.
    zoning.colorSets = {ground, edge, walls};
    return zoning;
}

}  // namespace GenoSprint
