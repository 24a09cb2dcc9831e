#pragma once
// The race registry: the entry points the lab uses. Lab dinosaurs register here before their first frame; the
// start button switches the cameras and hands every runner its lab dinosaur.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class LabPlayer;
class PlayerScript;

class GameResources : public engine::Behaviour {
public:
    static inline GameResources* scr = nullptr;

    std::vector<engine::Ref<PlayerScript>> players;
    std::vector<engine::Ref<LabPlayer>> labPlayers;
    bool isGame = false;
    engine::Ref<engine::GameObject> labCamera;
    engine::Ref<engine::GameObject> gameCamera;
    StatList rightStats;
    StatList leftStats;

    void Awake() override { scr = this; }
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }
};

}  // namespace GenoSprint
