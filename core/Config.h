#pragma once
// Config: the static configuration root of the game. Every key is a process-wide value with a fixed default,
// read directly by section and name, e.g. Config::Settings.logEvents or
// Config::GameSettings.EndPanel.levelName. Game code sees every section as const; tests change a key only
// through ConfigOverride (core/config/ConfigOverride.h).
#include <cstddef>

#include "core/config/DesignEnums.h"
#include "core/config/Sections.h"

namespace StandardAssets {

// The one instance of each section. Inline variables of one header are initialised in the order written here,
// before any static of a file that includes this header, so the preset is settled before the design sections
// copy it, however early a key is first read.
namespace config_storage {
inline SettingsSection settings;
inline GameSettingsSection gameSettings;
inline DesignVersionSection designVersion;
inline DesignSettingsSection designSettings = DeriveDesignSettings(designVersion);
inline AnimationSettingsSection animationSettings = DeriveAnimationSettings(designVersion);
inline LightSettingsSection lightSettings;
inline QualitySettingsSection qualitySettings;
inline MarketingSettingsSection marketingSettings;
inline DeveloperSection developer;
}  // namespace config_storage

struct Config {
    Config() = delete;

    static inline const SettingsSection& Settings = config_storage::settings;
    static inline const GameSettingsSection& GameSettings = config_storage::gameSettings;
    /// The preset; only the design sections read it, and only once when they are set up.
    static inline const DesignVersionSection& DesignVersion = config_storage::designVersion;
    static inline const DesignSettingsSection& DesignSettings = config_storage::designSettings;
    static inline const AnimationSettingsSection& AnimationSettings = config_storage::animationSettings;
    static inline const LightSettingsSection& LightSettings = config_storage::lightSettings;
    static inline const QualitySettingsSection& QualitySettings = config_storage::qualitySettings;
    static inline const MarketingSettingsSection& MarketingSettings = config_storage::marketingSettings;
    static inline const DeveloperSection& Developer = config_storage::developer;

    /// Whether the size bytes at address lie wholly inside one section.
    static bool HoldsKey(const void* address, std::size_t size);
};

}  // namespace StandardAssets
