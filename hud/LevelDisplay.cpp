/*
 * Carries the configuration and the current level values into scene objects. The variant switches
 * map a configured design to one of their objects and leave the showing and hiding to a shared
 * helper. The end-of-level bar then also writes the text and colour of its outcome, which must be
 * set before Start. The fill bar alone follows its value frame by frame; the others write when
 * started, enabled or called, so a later change of configuration needs another call.
 */
#include "hud/LevelDisplay.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "core/Config.h"
#include "core/SA.h"
#include "core/Values.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "race/EndMechanic.h"
#include "uikit/Resources.h"

namespace StandardAssets {

namespace {

using Variant = engine::Ref<engine::GameObject>;

// Deactivates every variant, then activates `chosen` (none when null).
void ShowOnly(std::initializer_list<const Variant*> variants, const Variant* chosen) {
    // Switching on comes last, so an object that fills two slots still ends up visible. Empty
    // references are skipped.
    for (const Variant* variant : variants)
        if (engine::GameObject* go = variant->get()) go->SetActive(false);
    if (chosen != nullptr)
        if (engine::GameObject* go = chosen->get()) go->SetActive(true);
}

std::optional<UIColors> OutcomeColor(EndOutcome outcome) {
    const EndPanelSection& panel = Config::GameSettings.EndPanel;
    switch (outcome) {
        case EndOutcome::Win:
            return panel.levelEndBarColorWin;
        case EndOutcome::Lose:
            return panel.levelEndBarColorLose;
        case EndOutcome::Bonus:
            return panel.levelEndBarColorBonus;
    }
    // An outcome without a colour makes CheckOutcome leave both the texts and the palettes as they
    // are.
    return std::nullopt;
}

}  // namespace

// [SECTION] LevelText

void LevelText::Awake() {
    // Must happen before Start, which writes the text through this reference.
    text = gameObject().GetComponent<engine::Text>();
}

void LevelText::SetLevelText() {
    engine::Text* t = text.get();
    if (t == nullptr) return;
    t->SetText(minus1Level ? SA::LevelTextFor(Values::currentLevel) : SA::GetLevelText());
}

// [SECTION] LevelFillBar

void LevelFillBar::Awake() {
    // Registers before hiding: once the object is inactive, the hook that shows it finds it
    // through fillBar.
    fillBar = this;
    gameObject().SetActive(false);
}

void LevelFillBar::Update() {
    if (!SA::Hide::isGame) return;
    if (engine::Image* i = image.get()) i->SetFillAmount(Values::fillBar);
}

void LevelFillBar::OnDestroy() {
    // A newer bar may have registered before this one is destroyed, and it must stay registered.
    if (fillBar == this) fillBar = nullptr;
}

// [SECTION] LevelBarDesign

void LevelBarDesign::Init() {
    const Variant* chosen = nullptr;
    switch (Config::DesignSettings.uiEndPanelDesign) {
        case UIEndPanelDesign::round:
            chosen = &round;
            break;
        case UIEndPanelDesign::bar:
            chosen = &bar;
            break;
        case UIEndPanelDesign::without:
            chosen = &without;
            break;
    }
    // An unknown design leaves chosen null and hides the three variants. The outcome is written
    // after the switch, when the variants are in their final state.
    ShowOnly({&round, &bar, &without}, chosen);
    CheckOutcome();
}

std::string LevelBarDesign::OutcomeText(EndOutcome outcome) {
    const EndPanelSection& panel = Config::GameSettings.EndPanel;
    switch (outcome) {
        case EndOutcome::Win:
            // A first place heads the panel with its own line; the other places keep the plain one.
            return (GenoSprint::EndMechanic::playerPlace == 1 ? std::string("1ST PLACE! ") : std::string()) +
                   panel.levelName + " " + panel.endBarTextWin;
        case EndOutcome::Lose:
            return panel.levelName + " " + panel.endBarTextLose;
        // The bonus text goes in front and the ending is shared with Lose: with "BONUS", "LEVEL"
        // and "OVER" the bar reads "BONUS LEVEL OVER".
        case EndOutcome::Bonus:
            return panel.endBarTextBonus + " " + panel.levelName + " " + panel.endBarTextLose;
    }
    return {};
}

// The colours of the bar's palettes were applied when they were created, before this runs; storing the
// outcome's colour alone would leave the bar in its old colour, so each palette is applied again at once.
void LevelBarDesign::CheckOutcome() {
    const std::optional<UIColors> color = OutcomeColor(endOutcome);
    if (!color) return;
    const std::string outcome = OutcomeText(endOutcome);
    // The list can hold the texts of hidden variants too, so the outcome is written whichever
    // design is shown.
    for (const engine::Ref<engine::Text>& text : endBarText)
        if (engine::Text* t = text.get()) t->SetText(outcome);
    for (SetColor* palette : gameObject().GetComponentsInChildren<SetColor>()) {
        palette->color = *color;
        palette->SetColors();
    }
}

// [SECTION] LevelBarScript, LevelScript

void LevelBarScript::Init() {
    const Variant* chosen = nullptr;
    switch (Config::DesignSettings.uiColorDesign) {
        case UIColorDesign::mono:
            chosen = &mono;
            break;
        case UIColorDesign::inner:
            chosen = &inner;
            break;
        case UIColorDesign::outer:
            chosen = &outer;
            break;
    }
    // As with the panel design, an unknown value hides the three variants.
    ShowOnly({&mono, &inner, &outer}, chosen);
}

// Another version value leaves the variants as they are.
void LevelScript::SetVersion() {
    const Variant* chosen = nullptr;
    switch (Config::DesignSettings.version) {
        case Version::Amur:
            chosen = &Amur;
            break;
        case Version::Koala:
            chosen = &Koala;
            break;
        case Version::Viper:
            chosen = &Viper;
            break;
        case Version::Cat:
            chosen = &Cat;
            break;
    }
    // Without this check an unknown version would reach ShowOnly as null and hide the four
    // variants.
    if (chosen != nullptr) ShowOnly({&Koala, &Cat, &Amur, &Viper}, chosen);
}

}  // namespace StandardAssets
