#pragma once
// One bar of the stat board: the current value, and a gain segment or a red bar with a shrinking loss segment
// for the preview.
#include "lab/DNA.h"
#include "platform/object/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace GenoSprint {

class TafelValue : public engine::Behaviour {
public:
    StatType type = StatType::Strength;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Image> imgCurrent;
    engine::Ref<engine::Image> imgPlus;
    engine::Ref<engine::Image> imgMinus;
    std::int32_t nextValue = 0;
    std::int32_t currentValue = 0;
    bool plus = true;

    void SetCurrentValue();
    void SetNextValues(std::int32_t add);

    void Start() override;
    void Update() override;
};

}  // namespace GenoSprint
