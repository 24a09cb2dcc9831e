#pragma once
// The stat board: one bar per stat showing the dinosaur's current value and the preview for the focused
// container. The preview's parts and values come from the stats' owner (StatScript); the syringe applies
// nextContainer when a transfer completes.
#include <vector>

#include "lab/DNA.h"
#include "lab/TafelValue.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class ContainerScript;

class TafelScript : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<TafelScript> scr;

    std::vector<ContainerScript*> nextContainer;
    StatList nextStats;
    std::vector<TafelValue*> values;

    void NextValues();
    void SetToCurrentValues();
    void SetCurrentValues();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
