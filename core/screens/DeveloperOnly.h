#pragma once
// DeveloperOnly: development aids for a caller that runs them every frame. Keys drive the level flow:
// F start, G win, H lose, J reload, X next stage, Y three stages.
#include "platform/object/Component.h"
#include "platform/object/SceneSingleton.h"

namespace StandardAssets {

class DeveloperOnly : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<DeveloperOnly> scr;

    void Awake() override;
    void OnDestroy() override;

    void GamePhaseChanger();
    /// With Config::Developer.uiActive false, disables every image and text widget of the scene.
    void CheckUI();
    void CaptureScreenshot() {}
};

}  // namespace StandardAssets
