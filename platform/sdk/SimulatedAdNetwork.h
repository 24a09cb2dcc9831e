#pragma once
// An ad mediation SDK without a network: ads fill after a delay of real time, and a script decides which
// loads and displays fail and what the viewer does (watch, close early, click). Every callback of the real
// SDK arrives, on the main thread, in a later frame than the call that caused it. While an ad shows it is
// reported to an overlay (the desktop draws it); headless, it ends on its own after its length.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/CallbackQueue.h"
#include "platform/sdk/FrameStamp.h"

namespace engine {

// What the viewer does with a full-screen ad.
enum class AdViewer {
    Watch,           // watches to the end (a rewarded ad grants its reward), then it closes
    CloseEarly,      // closes it before the end: no reward
    ClickThenWatch,  // clicks it halfway, then watches to the end
    ClickThenClose,  // clicks it, then closes it early: no reward
};

struct AdShowInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    double startRealTime = 0.0;
    double lengthSeconds = 0.0;
};

// Where a showing full-screen ad is drawn. The desktop overlay reports the player's click and close back
// through SimulatedAdNetwork::ClickShowingAd and CloseShowingAd.
class AdOverlay {
public:
    virtual ~AdOverlay() = default;
    virtual void AdStarted(const AdShowInfo& ad) = 0;
    virtual void AdEnded() = 0;
};

class SimulatedAdNetwork : public AdMediation, public MainThreadCallbacks {
public:
    // Error codes of the mediation SDK.
    static constexpr int kNoFill = 204;
    static constexpr int kNoNetwork = -1009;
    static constexpr int kDisplayFailed = -4205;
    static constexpr int kAdAlreadyShowing = -23;
    static constexpr int kAdNotReady = -24;

    struct Settings {
        double initDelaySeconds = 0.0;
        double fillDelaySeconds = 1.0;
        double adSeconds = 5.0;              // length of an interstitial or rewarded ad
        double closeEarlySeconds = 1.5;      // when a viewer who closes early does so
        double bannerRefreshSeconds = 30.0;  // 0: a banner loads once
        double revenue = 0.01;
        // Headless: an ad that has been watched to the end closes itself. The desktop turns this off and
        // lets the player close it.
        bool closesAtEnd = true;
        AdReward reward{"reward", 1};
    };

    struct Delivery {
        AdFormat format;
        std::string event;  // "initialized", "loaded", "loadFailed", "displayed", "displayFailed", "clicked",
                            // "hidden", "revenuePaid", "rewardReceived", "expanded", "collapsed"
        std::string adUnitId;
        std::int64_t frame;
    };

    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background;
        bool visible = false;
        bool loaded = false;
    };

    SimulatedAdNetwork() = default;
    explicit SimulatedAdNetwork(Settings settings) : settings_(std::move(settings)) {}
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Callbacks are delivered from the frame loop of the engine given to Attach.
    Settings& settings() { return settings_; }

    // The script. times < 0: every time from now on; times 0 clears.
    void FailLoads(AdFormat format, int times, int errorCode = kNoFill);
    void FailDisplays(AdFormat format, int times, int errorCode = kDisplayFailed);
    // The viewer of every later show of the format, and the viewers of the next shows (used first, in order).
    void SetViewer(AdFormat format, AdViewer viewer);
    void QueueViewer(AdFormat format, AdViewer viewer);
    void SetOverlay(AdOverlay* overlay) { overlay_ = overlay; }

    // The player in front of the overlay: takes effect in the next frame.
    void ClickShowingAd();
    void CloseShowingAd();
    void ClickBanner(std::string_view adUnitId);
    const AdShowInfo* showingAd() const { return showing_ ? &showing_->info : nullptr; }
    bool IsShowingFullScreenAd() const override { return showing_.has_value(); }

    // AdMediation
    void SetSdkKey(std::string_view key) override;
    void InitializeSdk(Action onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    void LoadInterstitial(std::string_view adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(std::string_view adUnitId) const override { return IsReady(adUnitId); }
    void ShowInterstitial(std::string_view adUnitId, std::string_view placement = {}) override {
        Show(AdFormat::Interstitial, adUnitId, placement);
    }
    void LoadRewardedAd(std::string_view adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(std::string_view adUnitId) const override { return IsReady(adUnitId); }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view placement = {}) override {
        Show(AdFormat::Rewarded, adUnitId, placement);
    }

    // What the game asked for, in order ("LoadInterstitial <unit>", "ShowRewardedAd <unit> <placement>",
    // "SetHasUserConsent true", ...). The SDK key itself is not in it.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<Delivery>& deliveries() const { return deliveries_; }
    void ClearRecords() {
        calls_.clear();
        deliveries_.clear();
    }
    const std::string& sdkKey() const { return sdkKey_; }
    std::optional<bool> hasUserConsent() const { return consent_; }
    std::optional<bool> isAgeRestrictedUser() const { return ageRestricted_; }
    std::optional<bool> doNotSell() const { return doNotSell_; }
    const BannerState* banner(std::string_view adUnitId) const;

    void ProcessInput() override;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        std::uint64_t loadSerial = 0;
        BannerState banner;
    };
    struct Failures {
        int times = 0;
        int code = 0;
        bool Take(int& code);
    };
    struct Showing {
        AdShowInfo info;
        AdViewer viewer = AdViewer::Watch;
        bool started = false;  // "displayed" has been delivered
        bool clicked = false;
        bool rewarded = false;
        bool closing = false;
    };

    Unit& UnitOf(AdFormat format, std::string_view adUnitId);
    bool IsReady(std::string_view adUnitId) const;
    void Load(AdFormat format, std::string_view adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId, std::uint64_t serial);
    void Show(AdFormat format, std::string_view adUnitId, std::string_view placement);
    AdViewer NextViewer(AdFormat format);
    void StartShowing();
    void AdvanceShowing();
    void Close();
    void Click();
    AdInfo InfoFor(AdFormat format, const std::string& adUnitId, const std::string& placement = {}) const;
    AdCallbacks& CallbacksOf(AdFormat format) { return callbacks_[static_cast<int>(format)]; }
    void Delivered(AdFormat format, const char* event, const std::string& adUnitId);
    void Post(double delay, Action callback);
    void RecordCall(std::string call);

    Settings settings_;
    AdCallbacks callbacks_[3];
    Failures loadFailures_[3];
    Failures displayFailures_[3];
    AdViewer viewers_[3] = {AdViewer::Watch, AdViewer::Watch, AdViewer::Watch};
    std::deque<AdViewer> queuedViewers_[3];
    std::map<std::string, Unit, std::less<>> units_;
    std::optional<Showing> showing_;
    AdOverlay* overlay_ = nullptr;
    bool warnedDetached_ = false;

    std::string sdkKey_;
    bool initialized_ = false;
    std::optional<bool> consent_;
    std::optional<bool> ageRestricted_;
    std::optional<bool> doNotSell_;
    std::vector<std::string> calls_;
    std::vector<Delivery> deliveries_;
};

}  // namespace engine
