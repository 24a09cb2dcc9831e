#pragma once
// The sections of the game configuration with the defaults of the shipped game. Config (core/Config.h) holds
// one instance of each; this header only describes their shape and how the design sections follow the preset.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config/DesignEnums.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace StandardAssets {

/// General settings: title, touch input, save file, analytics switch and analytics credentials.
struct SettingsSection {
    std::string gameTitle = "GAME";
    bool multiTouchEnabled = false;
    /// Appended as it stands to the persistent data folder path; brings its own leading separator.
    std::string saveDataFileName = "/data.dat";
    /// Master switch of the level analytics events sent through the session facade.
    bool logEvents = true;
    // Credentials of analytics integrations the game does not use. Credentials never go into a log line.
    std::string attributionKey;
    std::optional<std::string> attributionAppId;
    std::string deviceAnalyticsKey;
    std::uint32_t deviceAnalyticsSessionTime = 300;  // seconds
};

/// Texts and colours of the end-of-level bar.
struct EndPanelSection {
    /// Put before the level number, separated by one blank.
    std::string levelName = "LEVEL";
    std::string levelNameBonus = "BONUS";
    std::string endBarTextWin = "COMPLETED";
    std::string endBarTextLose = "FAILED";
    std::string endBarTextBonus = "BONUS";
    UIColors levelEndBarColorWin = UIColors::blue;
    UIColors levelEndBarColorLose = UIColors::grey;
    UIColors levelEndBarColorBonus = UIColors::gold;
};

/// Game-wide switches.
struct GameSettingsSection {
    std::string startCondition = "TAP TO START";
    bool startConditionActive = true;
    /// The coin bar hides itself while this is false.
    bool coinOn = false;
    /// Minimum interval between two haptic pulses, in seconds of unscaled time.
    float hapticTime = 0.05f;
    EndPanelSection EndPanel;
};

/// The design preset: one set of design choices; DesignSettings and AnimationSettings take their values from
/// it.
struct DesignVersionSection {
    Version version = Version::Amur;
    UIShapeDesign uiShapeDesign = UIShapeDesign::round;
    UIColorDesign uiColorDesign = UIColorDesign::inner;
    UIDesignOutline uiOutline = UIDesignOutline::colored;
    UIFont uiFont = UIFont::Valken;
    UIEndPanelDesign uiEndPanelDesign = UIEndPanelDesign::bar;
    StagePointDesign stagePointDesign = StagePointDesign::round;
    engine::Color transparentColor = engine::Color::HSVToRGB(0.6111111f, 1.0f, 0.325f);  // 220 degrees
    bool animationPopupListActive = true;
    AnimationStyle animationStyle = AnimationStyle::Popup;
    BackgroundColor backgroundColor = BackgroundColor::drittel;
    bool textShadow = false;
    float buttonScaling = 1.0f;
    float sideScaling = 0.0f;
    bool buttonBackground = true;
};

/// Colours of the design in force.
struct DesignColorsSection {
    /// Colour of the text drop shadow; keeps its own alpha.
    engine::Color shadowColor = engine::Color::HSVToRGB(0.6111111f, 1.0f, 0.5f).WithAlpha(0.375f);
};

/// The design in force for UI widgets. The keys without an initialiser here are copied from the preset by
/// DeriveDesignSettings; a default-constructed section is not a valid design.
struct DesignSettingsSection {
    UIShapeDesign uiShapeDesign{};
    UIColorDesign uiColorDesign{};
    UIDesignOutline uiOutline{};
    /// Outline colour while uiOutline is `custom`.
    engine::Color customUIOutlineColor = engine::Color::HSVToRGB(1.0f, 1.0f, 1.0f);
    UIFont uiFont{};
    /// Colour of transparent buttons and images; used with transparentAlpha in place of its own alpha.
    engine::Color transparentColor{};
    float transparentAlpha = 0.5f;
    UIEndPanelDesign uiEndPanelDesign{};
    StagePointDesign stagePointDesign{};
    bool ui3DDesign = false;
    Version version{};
    BackgroundColor backgroundColor{};
    bool textShadow{};
    /// Offset of the text drop shadow in UI units.
    engine::Vector2 shadowOffset{1.5f, -3.0f};
    float buttonScaling{};
    float sideScaling{};
    bool buttonBackground{};
    DesignColorsSection Colors;
};

/// Speeds and switches of popup, fade-in and scene-fade animations. animationPopupListActive and
/// animationStyle are copied from the preset by DeriveAnimationSettings.
struct AnimationSettingsSection {
    bool animationPopupListActive{};
    AnimationStyle animationStyle{};
    float popupListSpeed = 0.075f;           // seconds between two elements of a popup list
    float popupSpeed = 7.5f;                 // per second of unscaled time
    float animationPopupScaleUp = 1.1f;      // overshoot before settling at the own scale
    float animationPopupScaleDown = 0.875f;  // fraction of the own scale while a button is held down
    bool animationFadeInOn = true;
    float fadeInSpeed = 5.0f;      // alpha per second of unscaled time
    float fadeSceneSpeed = 3.75f;  // alpha per second of unscaled time
};

/// Ambient light and shadow parameters applied at boot.
struct LightSettingsSection {
    engine::Color ambientLight{0.5f, 0.5f, 0.5f, 1.0f};
    AmbientMode ambientMode = AmbientMode::Flat;
    /// Whether boot also rewrites every light of the scene with lightColor and the four shadow keys.
    bool searchAllLightsInScene = false;
    engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float shadowStrength = 0.75f;
    float shadowNormalBias = 0.0f;
    float shadowBias = 0.0f;
    float shadowNearPlane = 0.1f;
};

/// Frame pacing and the memory threshold of the low-quality profile, applied at boot.
struct QualitySettingsSection {
    int vSyncCount = 0;
    int targetFrameRate = 60;
    float fixedDeltaTime = 1.0f / 60.0f;
    /// Megabytes of device memory below which an Android device gets the low-quality profile.
    int systemMemorySize = 4500;
};

/// Store review, local notifications and the privacy consent dialog.
struct MarketingSettingsSection {
    bool requestStoreReview = false;
    int requestStoreReviewAfterLevel = 5;
    std::vector<std::string> localNotification{"17:35", "19:35"};
    std::string privacyPolicyURL = "https://genosprint.example.com/privacy-policy";
    bool showPrivacyPolicy = true;
    std::string privacyPolicyTitle = "Important";
    std::string privacyPolicyContent = "By choosing OK, I agree with the Terms of Use.";
    std::string privacyPolicyPositive = "OK";
    std::string privacyPolicyNeutral = "Terms of Use";
};

/// Developer switches.
struct DeveloperSection {
    /// When false, the developer tool disables every image and text widget of the scene.
    bool uiActive = true;
};

/// The design in force for the given preset: copies the preset's choices, keeps its own keys at their
/// defaults.
DesignSettingsSection DeriveDesignSettings(const DesignVersionSection& preset);

/// The animation settings for the given preset: copies the popup list switch and style, keeps the rest.
AnimationSettingsSection DeriveAnimationSettings(const DesignVersionSection& preset);

}  // namespace StandardAssets
