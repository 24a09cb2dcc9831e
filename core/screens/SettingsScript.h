#pragma once
// SettingsScript: the settings screen. Sound and haptic toggles (saved on every press) and the privacy page.
#include "core/screens/DesignButton.h"
#include "platform/object/GameObject.h"

namespace StandardAssets {

class SettingsScript : public engine::Behaviour {
public:
    struct Version {
        engine::Ref<engine::GameObject> settings;
        engine::Ref<DesignButton> soundButton;
        engine::Ref<DesignButton> hapticButton;
    };
    enum class Option { Sound = 0, Haptic = 1, PrivacyPolicy = 2 };

    Version Amur;
    Version Cat;
    Version Koala;
    Version Viper;

    void OnEnable() override;

    void SetVersion();
    void RefreshButtons();
    /// Bound to the settings buttons with their Option index.
    void ChangeOption(int optionIndex);

private:
    Version* CurrentVersion();
};

}  // namespace StandardAssets
