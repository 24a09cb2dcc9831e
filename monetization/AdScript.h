#pragma once
// AdScript: the ad controller. Starts the ad mediation SDK, keeps one interstitial and one rewarded ad
// loaded (with back-off on failures), spaces interstitials by a cooldown in real time, runs the caller's
// follow-up or reward action and reports availability, start and outcome of every ad as analytics events.
// One controller lives for the whole process and updates every frame (see AddAdController).
//
// Interstitials are gated twice: not before Values::currentLevel reaches startInterstitialLevel, and not
// while the cooldown runs; a skipped request runs its follow-up at once. A rewarded request without an ad
// only reports "not_available": neither of its actions runs, so the caller stays as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "monetization/AdSettings.h"
#include "platform/core/Action.h"
#include "platform/object/Component.h"

namespace engine {
class GameObject;
}

namespace StandardAssets {

// The ad controller's class-level state.
struct AdClassState {
    /// Placement of the ad currently requested; empty when the request named none.
    std::string placement;
    std::int32_t startInterstitialLevel = 1;
    bool interTimerReady = false;
    engine::Action afterInter;
    engine::Action rewardAction;
    engine::Action rewardCanceledAction;
    bool bannerOnce = false;
    bool adsActive = false;
    /// Rewards are granted without an ad.
    bool free = false;
    /// A rewarded ad is on screen: from its show until it is hidden or fails to show. What a reward starts
    /// on the screen waits for it, so that the player sees it.
    bool rewardedOnScreen = false;
};

class AdScript : public engine::Behaviour {
public:
    // Class-level state: every default written once, in AdClassState; a reset assigns a fresh one.
    static inline AdClassState classState;
    static inline std::string& placement = classState.placement;
    static inline std::int32_t& startInterstitialLevel = classState.startInterstitialLevel;
    static inline bool& interTimerReady = classState.interTimerReady;
    static inline engine::Action& afterInter = classState.afterInter;
    static inline engine::Action& rewardAction = classState.rewardAction;
    static inline engine::Action& rewardCanceledAction = classState.rewardCanceledAction;
    static inline bool& bannerOnce = classState.bannerOnce;
    static inline bool& adsActive = classState.adsActive;
    static inline bool& free = classState.free;
    static inline bool& rewardedOnScreen = classState.rewardedOnScreen;

    // Instance state.
    float interTimeNeed = 45.0f;  // seconds of real time between interstitials
    float interTime = 0.0f;
    std::int32_t retryAttemptInterstitial = 0;
    std::int32_t retryAttemptRewarded = 0;
    bool watched = false;
    bool canceled = false;
    bool clicked = false;

    void Awake() override { LoadAdSdk(); }
    void Update() override { CheckInterTime(); }

    static void StartInterstitial(std::string_view s, engine::Action interNextAction);
    static void StartReward(std::string_view s, engine::Action rvAction, engine::Action cancelAction);
    static void StartBanner() { ShowBanner(); }
    static void StopBanner() { HideBanner(); }

    static void ShowInterstitial(std::string_view s, engine::Action interNextAction);
    static void ShowReward(std::string_view rv, engine::Action rvAction, engine::Action cancelAction);
    static void ShowBanner();
    static void HideBanner();

    void LoadAdSdk();
    void CheckInterTime();
    void LoadInterstitial();
    void LoadRewardedAd();

    /// Seconds before the next load after `attempt` consecutive failures: 2, 4, 8, 16, 32, then 64.
    static float RetryDelaySeconds(std::int32_t attempt);

    /// The settings in use: loaded once per process (AdSettings::Load) unless a host set its own.
    static const AdSettings& settings();
    static void SetSettings(AdSettings settings);
    /// The class-level state back to its values at process start; for hosts that run several sessions.
    static void ResetClassState();

private:
    void OnSdkInitialized();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    void OnBannerLoaded();
    void OnInterstitialLoaded() { retryAttemptInterstitial = 0; }
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayed() { clicked = false; }
    void OnInterstitialClicked();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedAdLoaded() { retryAttemptRewarded = 0; }
    void OnRewardedAdLoadFailed();
    void OnRewardedAdDisplayed();
    void OnRewardedAdClicked();
    void OnRewardedAdReceivedReward();
    void OnRewardedAdHidden();
    void OnRewardedAdDisplayFailed();

    static void RunAfterInter();
    static void RunRewardCanceled();
    static void SendAdEvent(std::string_view eventName, std::string_view adType, std::string_view result);
};

/// Puts the process's ad controller on `keeper`, an object that survives scene loads (the boot object).
AdScript& AddAdController(engine::GameObject& keeper);

}  // namespace StandardAssets
