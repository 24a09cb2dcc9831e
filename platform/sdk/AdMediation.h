#pragma once
// The ad mediation SDK: an SDK key, privacy flags, initialisation with a callback, and three formats
// (banner, interstitial, rewarded video) addressed by ad unit, with a callback for every event of a format.
// Callbacks arrive on the main thread in a later frame than the call that caused them.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Action.h"
#include "platform/math/Color.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
std::string_view AdFormatName(AdFormat format);  // "banner", "interstitial", "rewarded"

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // in US dollars, for revenue-paid callbacks
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// One set per format. A callback left empty is not called. Registering a set replaces the previous one,
// so a controller created again does not receive every event twice.
struct AdCallbacks {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> displayed;
    std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> clicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> hidden;
    std::function<void(const std::string& adUnitId, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)>
        rewardReceived;                                                         // rewarded
    std::function<void(const std::string& adUnitId, const AdInfo&)> expanded;   // banner
    std::function<void(const std::string& adUnitId, const AdInfo&)> collapsed;  // banner
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    // Starts the SDK; `onInitialized` runs once it is ready.
    virtual void InitializeSdk(Action onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;

    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual bool IsInterstitialReady(std::string_view adUnitId) const = 0;
    virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement = {}) = 0;

    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = {}) = 0;

    // A full-screen ad (interstitial or rewarded) covers the game now.
    virtual bool IsShowingFullScreenAd() const { return false; }
};

}  // namespace engine
