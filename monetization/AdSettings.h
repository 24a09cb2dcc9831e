#pragma once
// The ad controller's settings: the key that identifies the game to the ad mediation SDK and the three ad
// unit identifiers. They are read from the game's settings file resources/settings/ads.json; each can be
// replaced by an environment variable (GS_AD_SDK_KEY, GS_AD_INTERSTITIAL_UNIT_ID, GS_AD_REWARDED_UNIT_ID,
// GS_AD_BANNER_UNIT_ID), so a release build gets the studio's values without them living in the source.
// The values are never written to the log; a value of the wrong form is reported by its setting's name.
#include <string>
#include <string_view>

namespace StandardAssets {

struct AdSettings {
    std::string adSdkKey;              // 86 characters of letters, digits, "-" and "_"
    std::string interstitialAdUnitId;  // 16 lowercase hexadecimal digits
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    /// How the simulated ad network behaves (AdSimulation.h); the headless and desktop builds use it.
    std::string simulation;

    /// The settings file, then the environment.
    static AdSettings Load();
    /// The settings of a file's text; a missing key or damaged text leaves that setting empty, with a log
    /// line.
    static AdSettings Parse(std::string_view json);
    void ApplyEnvironment();

    static std::string FilePath();

    static bool IsSdkKey(std::string_view value);
    static bool IsAdUnitId(std::string_view value);
    /// Logs every setting that is not of its documented form; false if any is not.
    bool Check() const;
};

}  // namespace StandardAssets
