#pragma once
// The stat board: one bar per stat showing the dinosaur's current value and the preview for the focused
// container. It also computes the preview the syringe applies when a transfer completes, so it is where a
// dinosaur's stats are defined: a base (30 Strength, 20 the others) plus the bonuses of every part it holds.
#include <vector>

#include "lab/DNA.h"
#include "lab/TafelValue.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class ContainerScript;

class TafelScript : public engine::Behaviour {
public:
    static inline TafelScript* scr = nullptr;

    static std::int32_t BaseValue(StatType type) { return type == StatType::Strength ? 30 : 20; }

    std::vector<ContainerScript*> haveContainer;
    std::vector<ContainerScript*> nextContainer;
    StatList nextStats;
    std::vector<TafelValue*> values;

    void NextValues();
    void SetToCurrentValues();
    void SetCurrentValues();

    void Awake() override;
    void OnDestroy() override;

private:
    void CheckSameBodyType(const ContainerScript& focused);
    void SetToStartValue();
};

}  // namespace GenoSprint
