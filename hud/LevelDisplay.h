#pragma once
// The level display of the HUD and of the end-of-level panel: the level text, the fill bar that shows how
// far along the level the player is, the end-of-level bar with its outcome text and colour, and two
// switches that show the variant of an element matching the colour design or the design version.
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "uikit/KitEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace StandardAssets {

/// Writes "LEVEL" and the level number into its text once, before the first frame.
class LevelText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    /// Shows the level index itself rather than index + 1; scene data.
    bool minus1Level = false;

    void Awake() override;
    void Start() override { SetLevelText(); }
    void SetLevelText();
};

/// The level's progress as a filling bar. Hidden until SA::SetFill shows it; follows Values::fillBar during
/// the game phase and keeps its last fill otherwise.
class LevelFillBar : public engine::Behaviour {
public:
    /// The registered bar; empty when none exists.
    static inline engine::SceneSingleton<LevelFillBar> fillBar;
    /// Its fill amount is the progress; scene data.
    engine::Ref<engine::Image> image;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

/// The end-of-level bar in the configured panel design, with the outcome's text and colour.
class LevelBarDesign : public engine::Behaviour {
public:
    EndOutcome endOutcome = EndOutcome::Win;
    /// One variant per panel design.
    engine::Ref<engine::GameObject> round, bar, without;
    /// Every text that receives the outcome text.
    std::vector<engine::Ref<engine::Text>> endBarText;

    void Start() override { Init(); }
    void Init();
    /// The text an outcome writes; empty for a value that has none.
    static std::string OutcomeText(EndOutcome outcome);

private:
    void CheckOutcome();
};

/// Shows the variant that matches the colour design.
class LevelBarScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mono, inner, outer;

    void Start() override { Init(); }
    void Init();
};

/// Shows the variant that matches the design version, every time it is enabled.
class LevelScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Koala, Cat, Amur, Viper;

    void OnEnable() override { SetVersion(); }
    void SetVersion();
};

}  // namespace StandardAssets
