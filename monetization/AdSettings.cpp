/*
 * Builds the ad settings in layers: the settings file's text first, then the environment variables
 * that are set, which win. One table ties a JSON key to its variable and to the member that
 * receives the value, so parsing and overriding are the same loop over different sources. Load
 * runs the steps in order and ends with a check of the merged values. Failures are logged and do
 * not stop the load.
 */
#include "monetization/AdSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/content/JsonText.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace StandardAssets {

using engine::Log;

namespace {

constexpr std::size_t kMaxSettingsBytes = std::size_t{64} * 1024;

struct Setting {
    const char* key;          // in the settings file
    const char* environment;  // the variable that replaces it
    // A pointer to member, so one loop can fill a different string of whichever AdSettings object
    // it works on.
    std::string AdSettings::*field;
};

// A row added here is picked up by both Parse and ApplyEnvironment; Check names its fields itself
// and leaves simulation out.
constexpr Setting kSettings[] = {
    {"adSdkKey", "GS_AD_SDK_KEY", &AdSettings::adSdkKey},
    {"interstitialAdUnitId", "GS_AD_INTERSTITIAL_UNIT_ID", &AdSettings::interstitialAdUnitId},
    {"rewardedAdUnitId", "GS_AD_REWARDED_UNIT_ID", &AdSettings::rewardedAdUnitId},
    {"bannerAdUnitId", "GS_AD_BANNER_UNIT_ID", &AdSettings::bannerAdUnitId},
    {"simulation", "GS_AD_SIMULATION", &AdSettings::simulation},
};

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsLowerHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Stops at the first rejected character. Empty text passes, so the callers test the length first.
template <typename Predicate>
bool AllOf(std::string_view value, Predicate accepts) {
    for (char c : value)
        if (!accepts(c)) return false;
    return true;
}

}  // namespace

std::string AdSettings::FilePath() {
    return engine::Resources::root() + "/settings/ads.json";
}

AdSettings AdSettings::Load() {
    AdSettings settings;
    const engine::FileSystem::ReadResult file = engine::FileSystem::ReadAll(FilePath(), kMaxSettingsBytes);
    if (file.status == engine::FileSystem::ReadStatus::Ok)
        settings =
            Parse(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    else
        Log::Error("SA: the ad settings file " + FilePath() + " cannot be read; ads stay unconfigured");
    // Also runs when the file could not be read, so the environment alone can supply the values.
    settings.ApplyEnvironment();
    // The result is not used: a malformed value is logged but still handed to the caller.
    settings.Check();
    return settings;
}

AdSettings AdSettings::Parse(std::string_view json) {
    AdSettings settings;
    nlohmann::json root;
    if (std::string error; !engine::ParseJsonText(json, root, error)) {
        Log::Error("SA: the ad settings cannot be read (" + error + "); ads stay unconfigured");
        return settings;
    }
    if (!root.is_object()) {
        Log::Error("SA: the ad settings are not a JSON object; ads stay unconfigured");
        return settings;
    }
    for (const Setting& setting : kSettings) {
        auto it = root.find(setting.key);
        // A number or null under the key counts as missing, because get<std::string> throws on
        // anything but a JSON string.
        if (it != root.end() && it->is_string())
            settings.*setting.field = it->get<std::string>();
        else
            Log::Error(std::string("SA: the ad settings have no text \"") + setting.key + "\"");
    }
    return settings;
}

void AdSettings::ApplyEnvironment() {
    for (const Setting& setting : kSettings)
        if (const char* value = std::getenv(setting.environment)) this->*setting.field = value;
}

bool AdSettings::IsSdkKey(std::string_view value) {
    return value.size() == 86 && AllOf(value, IsTokenCharacter);
}

bool AdSettings::IsAdUnitId(std::string_view value) {
    return value.size() == 16 && AllOf(value, IsLowerHexDigit);
}

bool AdSettings::Check() const {
    bool wellFormed = true;
    // Captures wellFormed by reference and never ends Check early, so one call reports all the
    // malformed settings. An empty identifier is reported too, its length being 0 instead of 16.
    auto report = [&](bool ok, const char* name, const char* form) {
        if (ok) return;
        Log::Warning(std::string("SA: the ad setting ") + name + " is not " + form);
        wellFormed = false;
    };
    report(IsSdkKey(adSdkKey), "adSdkKey", "an 86-character token of letters, digits, \"-\" and \"_\"");
    report(IsAdUnitId(interstitialAdUnitId), "interstitialAdUnitId", "16 lowercase hexadecimal digits");
    report(IsAdUnitId(rewardedAdUnitId), "rewardedAdUnitId", "16 lowercase hexadecimal digits");
    report(IsAdUnitId(bannerAdUnitId), "bannerAdUnitId", "16 lowercase hexadecimal digits");
    return wellFormed;
}

}  // namespace StandardAssets
