#pragma once
// The look of the environment in zones of levels: every `changeLevel` levels the colour sets, the sky and
// the fog colour move on to the next entry of their lists, and the lists repeat. Applied once, before the
// first frame. The materials are shared, so every object drawn with one of them changes with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"

namespace engine {
class Material;
}

namespace GenoSprint {

/// A label of a colour set; no behaviour depends on it.
enum class ZoningType : std::int32_t { Ground = 0, Edge = 1, VerticalFog = 2 };

class ZoningScript : public engine::Behaviour {
public:
    struct ColorSets {
        std::string n;  // the name of zoningType
        ZoningType zoningType = ZoningType::Ground;
        std::vector<engine::Color> colors;  // one per zone, repeating
        std::vector<std::shared_ptr<engine::Material>> mats;
    };

    std::int32_t changeLevel = 10;
    std::int32_t index = 0;
    std::vector<ColorSets> colorSets;
    std::vector<std::shared_ptr<engine::Material>> matSkybox;  // one per zone, repeating
    bool fog = false;
    std::vector<engine::Color> colorFogs;  // one per zone, repeating

    /// The zone of a level: level / changeLevel; zone 0 for a changeLevel of 0 or less (and for a negative
    /// level).
    static std::int32_t ZoneOf(std::int32_t level, std::int32_t changeLevel);

    void Start() override;
    void ChangeColor();
    void ChangeSkybox();
    void ChangeFog();
};

}  // namespace GenoSprint
