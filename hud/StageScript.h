#pragma once
// The stage progress row of the HUD: one point per stage of the level, each off or on. StageScript creates
// the points from the template of the design version, lets them pop in one after another and switches the
// next one on when asked; StagePointScript is one point, shaped by the stage point design.
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace StandardAssets {

class StagePointScript : public engine::Behaviour {
public:
    /// Shown while the point is on; scene data.
    engine::Ref<engine::GameObject> stageON;
    /// Shown while the point is off; scene data.
    engine::Ref<engine::GameObject> stageOFF;

    void Awake() override { SetDesign(); }
    void RemapReferences(const engine::CloneMap& map) override;

    /// Shows the point in the given state and restarts its appearance.
    void ChangeStagePoint(bool turnOn);
    /// Shapes the point again by the stage point design.
    void Init() { SetDesign(); }

private:
    void SetDesign();
};

class StageScript : public engine::Behaviour {
public:
    /// The registered row.
    static inline engine::SceneSingleton<StageScript> scr;

    /// The template in use, chosen by the design version when the row is created.
    engine::Ref<engine::GameObject> stagePoint;
    /// The templates per design version (scene data): Amur and any other value B, Koala K, Cat L, Viper V.
    /// A template's first child is the point and carries a StagePointScript.
    engine::Ref<engine::GameObject> stagePointB, stagePointK, stagePointL, stagePointV;
    /// Points are created under it: the row's own transform.
    engine::Ref<engine::Transform> parent;
    /// Every created point, in creation order.
    std::vector<engine::Ref<StagePointScript>> stagePointScripts;
    /// How many points are switched on.
    int currentStage = 0;
    /// The distance between the centres of two neighbouring points, in canvas units; the row keeps its points
    /// side by side about its middle. 0 leaves the points where their templates put them.
    float pointSpacing = 0.0f;

    void Awake() override;
    void OnDestroy() override;

    /// Creates `stages` points and starts their appearance. Points of an earlier call stay, and
    /// currentStage keeps its value.
    void Initialize(int stages);
    /// Switches the next point on; with every point on it logs a warning and changes nothing.
    void ActivateNextStage();

private:
    void SetDesign();
    void LayOutPoints();
};

}  // namespace StandardAssets
