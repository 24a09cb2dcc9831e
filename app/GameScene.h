#pragma once
// What the game scene holds before the subsystems add theirs: the session objects (level flow, screen
// switcher, canvases, countdown). Subsystems receive it in ContributeToGameScene (app/Subsystems.cpp) and
// put their objects under these canvases and next to these objects.
#include "platform/object/GameObject.h"

namespace engine {
class Scene;
class Camera;
}  // namespace engine

namespace StandardAssets {
class CountdownScript;
class GameScript;
}  // namespace StandardAssets

namespace GenoSprint {

struct GameSceneObjects {
    engine::Scene& scene;
    engine::Camera* mainCamera = nullptr;

    // Screen canvases, one per CanvasType the screen switcher knows.
    engine::GameObject* menuCanvas = nullptr;
    engine::GameObject* gameCanvas = nullptr;
    engine::GameObject* settingsCanvas = nullptr;
    engine::GameObject* levelCanvas = nullptr;
    engine::GameObject* coinsCanvas = nullptr;
    /// The canvas of the win and lose panels; stays on when the level canvas goes.
    engine::GameObject* panelCanvas = nullptr;

    StandardAssets::GameScript* gameScript = nullptr;
    /// Its completionEvent runs at "GO!": the race connects its start there.
    StandardAssets::CountdownScript* countdown = nullptr;
};

}  // namespace GenoSprint
