#pragma once
// The world around a course: ground to the horizon and the zone's scenery on both sides of the runners'
// corridor, built once when the level loads as one ground mesh and one scenery mesh per stretch of the
// course, so the renderer skips the stretches out of view.
#include <cstdint>
#include <memory>

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace GenoSprint {

/// Where the world goes: the course runs along +z from startZ to endZ around x = middleX.
struct WorldPlan {
    float middleX = 0.0f;
    float startZ = 0.0f;
    float endZ = 0.0f;
    float groundY = 0.0f;
    int zone = 0;            // meadow, desert, snow, volcano
    std::uint64_t seed = 0;  // the level's: the same level always gets the same world
    bool operator==(const WorldPlan&) const = default;
};

/// Half the width of the strip along the course that the scenery keeps clear (the tracks and forks).
inline constexpr float kCorridorHalfWidth = 8.0f;

/// Builds the ground (drawn with `ground`, whose colour the zone sets; its vertices only shade it) and the
/// scenery under `parent`.
void BuildWorld(engine::Transform* parent, const WorldPlan& plan,
                const std::shared_ptr<engine::Material>& ground);

}  // namespace GenoSprint
