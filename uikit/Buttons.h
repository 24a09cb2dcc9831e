#pragma once
// Buttons of the design kit. A Button record (size class, palette, icon, effect, height, transparency, label)
// is applied to the layer objects prepared under the button: outline, back (the visible thickness), face,
// icon plates and glyphs, label and the optional gloss and glow. ButtonClick gives touch feedback and runs
// the action, ButtonChild marks decoration of one colour design, ButtonSwitch is the lab's two-position
// switch.
#include <functional>
#include <string>
#include <vector>

#include "core/screens/DesignButton.h"
#include "platform/core/Action.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/ui/PointerEvents.h"
#include "uikit/Gradients.h"
#include "uikit/KitState.h"
#include "uikit/Resources.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace StandardAssets {

class ButtonScript;

struct Button {
    engine::Ref<ButtonScript> buttonScript;
    engine::Ref<engine::Transform> buttonTransform;
    engine::Ref<engine::Transform> scalingTransform;
    UIButtonSize uiButtonSize = UIButtonSize::Medium;
    UIColors uiColor = UIColors::blue;
    UIVFX uiVFX = UIVFX::none;
    bool iconOn = false;
    UIIcon uiIcon = UIIcon::None;
    bool transparentButton = false;
    bool iconBack = true;
    std::string text;
    std::vector<engine::Ref<engine::GameObject>> background;
    std::vector<engine::Ref<engine::GameObject>> back;
    std::vector<engine::Ref<engine::GameObject>> front;
    std::vector<engine::Ref<engine::GameObject>> icon;
    std::vector<engine::Ref<engine::GameObject>> icons;
    engine::Ref<engine::Text> buttonText;
    std::vector<engine::Ref<StandardAssets::vfxGloss>> vfxGloss;
    std::vector<engine::Ref<StandardAssets::vfxGlow>> vfxGlow;
    UIShapeDesign shapeDesign = UIShapeDesign::round;
    UIButtonHeight buttonHeight = UIButtonHeight::def;
    bool setIconColor = false;
    engine::Color backColor = engine::Color::white();
    engine::Color iconColor = engine::Color::white();
    /// a background width, b back width, c front width, d icon plate x, e gloss travel.
    DataBlock d;
    /// a background height, b back and front height.
    DataBlock h;

    void Init(ButtonScript& owner);
    /// The full set-up from the record and the design settings.
    void Init();
    void SetCorners(const DataBlock& radii);
    void SetButtonDesign();
    void SetText(const std::string& label);

private:
    void SetColors();
    void SetLabelColors(engine::Color color);
    void SetIcon();
    void AdjustText();
    void SetSize();
    void SetVFX(bool withEffect);
    void SetGloss(bool activate);
    void SetGlow(bool activate);
    void SetDesign();
};

class ButtonScript : public DesignButton {
public:
    Button button;

    void Awake() override { button.Init(*this); }
    void SetColor(UIColors color) override { button.uiColor = color; }
    void SetText(const std::string& text) override { button.text = text; }
    void Init() override { button.Init(); }
};

/// Decoration under a button's scaling transform shown only for one colour design.
class ButtonChild : public engine::Behaviour {
public:
    UIColorDesign uiColorDesign = UIColorDesign::inner;
    /// Decoration of the face itself (its shine): not shown on a transparent plate.
    bool solidFaceOnly = false;
};

/// Touch feedback: shrinks while held, springs back when released, pulses the haptics and runs onClick.
class ButtonClick : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    engine::EventList onClick;
    bool animateUp = false;
    engine::Ref<engine::Transform> tr;
    engine::Vector3 currentScale = engine::Vector3::one();
    bool firstDown = false;
    bool startAnimate = false;
    bool oneTime = false;
    bool once = false;

    void Start() override { tr = &transform(); }
    void OnEnable() override { firstDown = false; }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    /// The click as a tap gives it: the action (unless a one-time button already ran it) and its pulse.
    void Click();
    void LateUpdate() override;
    /// One frame of the press animation.
    void Step(float dt);
};

}  // namespace StandardAssets

/// The lab's two-position switch (common / epic): held while pressed; moves by its animation's "right" bool.
class ButtonSwitch : public engine::Behaviour {
public:
    /// A switch is being held; the lab's start button ignores taps meanwhile.
    static inline bool& press = StandardAssets::kitState.switchPressed;
    /// Whether the syringe is carrying a container right now (then the switch does not move). Connected by
    /// the game; unset reads as not carrying.
    static inline std::function<bool()>& syringeCarrying = StandardAssets::kitState.syringeCarrying;

    engine::Ref<engine::Animator> anim;
    bool test = false;

    void Start() override;
    void OnDestroy() override { Release(); }
    void Press();
    void Release();
    void SetBool(bool epic);
};
