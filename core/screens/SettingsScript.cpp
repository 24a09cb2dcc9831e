/*
 * Keeps the toggle buttons of the configured design in step with the stored options. Enabling the
 * screen picks the variant and paints its buttons; a press changes the option in Values, saves and
 * repaints.
 */
#include "core/screens/SettingsScript.h"

#include "core/SA.h"
#include "core/Values.h"
#include "core/screens/VersionVariants.h"
#include "core/session/UiSounds.h"

namespace StandardAssets {

namespace {

// Colour and label go in before Init, which rebuilds the design from them.
void ShowOption(DesignButton* button, bool on, bool withText) {
    if (button == nullptr) return;
    button->SetColor(on ? UIColors::green : UIColors::red);
    if (withText) button->SetText(on ? "ON" : "OFF");
    button->Init();
}

}  // namespace

void SettingsScript::OnEnable() {
    SetVersion();
    RefreshButtons();
}

SettingsScript::Version* SettingsScript::CurrentVersion() {
    // The order must match VariantOf's parameters, not the member declarations: all four share one
    // type, so the compiler would accept a swap.
    return VariantOf(Config::DesignSettings.version, Amur, Koala, Viper, Cat);
}

void SettingsScript::SetVersion() {
    ShowConfiguredVariant(Amur.settings, Koala.settings, Viper.settings, Cat.settings);
}

// Only the Amur design labels its toggles; the other designs show the state by colour alone.
void SettingsScript::RefreshButtons() {
    Version* current = CurrentVersion();
    if (current == nullptr) return;
    // Qualified because the nested Version struct hides the enum of the same name here.
    const bool withText = Config::DesignSettings.version == StandardAssets::Version::Amur;
    ShowOption(current->soundButton.get(), Values::soundOn, withText);
    ShowOption(current->hapticButton.get(), Values::hapticOn, withText);
}

void SettingsScript::ChangeOption(int optionIndex) {
    switch (static_cast<Option>(optionIndex)) {
        case Option::PrivacyPolicy:
            SA::Hide::OpenPrivacyPolicy();
            break;
        case Option::Haptic:
            Values::hapticOn = !Values::hapticOn;
            // Read after the flip, so the sound matches the new state.
            UiSounds::Play(Values::hapticOn ? UiSound::ToggleOn : UiSound::ToggleOff);
            break;
        case Option::Sound:
            // Switched off, the toggle's own sound is already silenced.
            Values::soundOn = !Values::soundOn;
            UiSounds::Play(Values::soundOn ? UiSound::ToggleOn : UiSound::ToggleOff);
            break;
    }
    // Reached for each index, including the privacy page and unknown values, which leave both
    // options as they were.
    SA::Hide::Save();
    RefreshButtons();
}

}  // namespace StandardAssets
