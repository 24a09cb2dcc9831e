#pragma once
// CanvasChecker: finds the screen canvases of the game scene once, by the canvas type each one carries.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace StandardAssets {

class CanvasChecker : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<CanvasChecker> scr;

    /// The canvas objects to classify (scene data).
    std::vector<engine::Ref<engine::GameObject>> c;

    engine::Ref<engine::GameObject> menu;
    engine::Ref<engine::GameObject> settings;
    engine::Ref<engine::GameObject> game;
    engine::Ref<engine::GameObject> level;
    engine::Ref<engine::GameObject> coins;
    engine::Ref<engine::GameObject> shop;   // may stay empty
    engine::Ref<engine::GameObject> chest;  // may stay empty

    void Awake() override;
    void OnDestroy() override;

private:
    void Classify();
};

}  // namespace StandardAssets
