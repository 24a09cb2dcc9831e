#pragma once
// The skin pages of the lab: each page has an unlock level, a colour, a stat board and an anchor position.
// Applying a page recolours the dinosaur and, on a locked page, sinks and disables every container.
#include <string>
#include <vector>

#include "lab/DinoColorType.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Text;
}

namespace GenoSprint {

class DinoColor;
class TafelScript;

class DinoCondition : public engine::Behaviour {
public:
    struct ConditionObjects {
        std::int32_t levelUnlock = 0;  // 1-based level number from which the page is open
        engine::Ref<engine::Text> txtLevel;
        engine::Vector3 pos;
        std::vector<engine::Ref<engine::GameObject>> locked;
        std::vector<engine::Ref<engine::GameObject>> unlocked;
        DinoColorType skin = DinoColorType::Green;
        TafelScript* tafel = nullptr;
    };

    /// World units from one page to the next along x: the camera's snap points, the page anchors and the
    /// aim's backdrop all step by it.
    static constexpr float kPageSpacing = 6.0f;

    static inline engine::SceneSingleton<DinoCondition> scr;

    std::string lvl = "\nLEVEL";
    bool tutonce = false;
    std::vector<ConditionObjects> conditionObjects;
    engine::Ref<engine::Transform> tr;
    engine::Ref<DinoColor> dinoColor;
    engine::Ref<engine::Transform> trRay;

    void CheckConditions();
    /// The first page that opens at the next level or later; 0 when there is none.
    int GetNext() const;
    /// The unlock level of a page; -1 for a page that does not exist.
    int PageUnlockLevel(int page) const;
    static bool IsUnlocked(const ConditionObjects& page);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
