/*
 * Drives banner, interstitial and rewarded ads through the mediation SDK. Awake starts the SDK,
 * and its initialised callback registers the callbacks for each format and requests the first ads.
 * The static request methods put the caller's actions and the placement into the shared class
 * state before showing anything; the callbacks pick them up from there, so a new request replaces
 * what an earlier one of its kind left. An interstitial or rewarded ad that is hidden or fails to
 * show has its successor requested before the caller's action runs. Update only advances the
 * interstitial cooldown, which a granted reward restarts.
 */
#include "monetization/AdScript.h"

#include <algorithm>
#include <optional>

#include "core/Values.h"
#include "monetization/AdSimulation.h"
#include "monetization/EventScript.h"
#include "platform/device/Application.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/Sdk.h"

namespace StandardAssets {

using engine::AdCallbacks;
using engine::AdFormat;
using engine::Sdk;

namespace {

// Empty until settings() loads it or SetSettings fills it; being local to the function, it is
// built on first use, whatever the order of static initialisation.
std::optional<AdSettings>& settingsInUse() {
    static std::optional<AdSettings> s;
    return s;
}

// An SDK callback that calls one operation of the controller, while the controller lives.
template <auto Method>
auto Call(engine::Ref<AdScript> self) {
    // The generic lambda accepts and drops whatever arguments the SDK passes, so one template
    // serves callbacks with different signatures.
    return [self](const auto&...) {
        if (AdScript* controller = self.get()) (controller->*Method)();
    };
}

bool NetworkReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// The run's ad simulation, when the installed network is the simulated one.
void ConfigureSimulation(const std::string& words) {
    if (words.empty()) return;
    if (auto* simulated = dynamic_cast<engine::SimulatedAdNetwork*>(&Sdk::ads()))
        AdSimulation::Parse(words).ApplyTo(*simulated);
}

}  // namespace

// [SECTION] settings and class state

const AdSettings& AdScript::settings() {
    // A host that calls SetSettings before this first runs prevents the load altogether.
    if (!settingsInUse()) settingsInUse() = AdSettings::Load();
    return *settingsInUse();
}

void AdScript::SetSettings(AdSettings s) {
    settingsInUse() = std::move(s);
}

void AdScript::ResetClassState() {
    // Assigns into the existing object, so the static references in AdScript stay bound to it. The
    // settings and the controller's own fields, such as interTime, are not touched.
    classState = {};
}

float AdScript::RetryDelaySeconds(std::int32_t attempt) {
    // Doubles per failure: attempt 3 gives 1 << 3 = 8 seconds. The clamp keeps the shift in range
    // and holds attempt 7 and later at 64.
    return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

// [SECTION] start-up

void AdScript::LoadAdSdk() {
    // Applied before the SDK is initialised, so the simulated network has its script before the
    // first ad is requested.
    ConfigureSimulation(settings().simulation);
    engine::AdMediation& ads = Sdk::ads();
    engine::Ref<AdScript> self(this);
    ads.SetSdkKey(settings().adSdkKey);
    ads.InitializeSdk(Call<&AdScript::OnSdkInitialized>(self));
    adsActive = true;
}

void AdScript::OnSdkInitialized() {
    engine::AdMediation& ads = Sdk::ads();
    // These flags go in before the Initialize calls below, two of which request an ad at once.
    ads.SetIsAgeRestrictedUser(false);
    ads.SetHasUserConsent(true);
    ads.SetDoNotSell(false);
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdScript::InitializeBannerAds() {
    engine::AdMediation& ads = Sdk::ads();
    const std::string& unit = settings().bannerAdUnitId;
    ads.CreateBanner(unit, engine::BannerPosition::BottomCenter);
    ads.SetBannerBackgroundColor(unit, engine::Color::white());
    AdCallbacks callbacks;
    callbacks.loaded = Call<&AdScript::OnBannerLoaded>(this);
    ads.SetCallbacks(AdFormat::Banner, std::move(callbacks));
}

void AdScript::InitializeInterstitialAds() {
    AdCallbacks callbacks;
    callbacks.loaded = Call<&AdScript::OnInterstitialLoaded>(this);
    callbacks.loadFailed = Call<&AdScript::OnInterstitialLoadFailed>(this);
    callbacks.displayed = Call<&AdScript::OnInterstitialDisplayed>(this);
    callbacks.clicked = Call<&AdScript::OnInterstitialClicked>(this);
    callbacks.hidden = Call<&AdScript::OnInterstitialHidden>(this);
    callbacks.displayFailed = Call<&AdScript::OnInterstitialDisplayFailed>(this);
    Sdk::ads().SetCallbacks(AdFormat::Interstitial, std::move(callbacks));
    LoadInterstitial();
}

void AdScript::InitializeRewardedAds() {
    AdCallbacks callbacks;
    callbacks.loaded = Call<&AdScript::OnRewardedAdLoaded>(this);
    callbacks.loadFailed = Call<&AdScript::OnRewardedAdLoadFailed>(this);
    callbacks.displayed = Call<&AdScript::OnRewardedAdDisplayed>(this);
    callbacks.clicked = Call<&AdScript::OnRewardedAdClicked>(this);
    callbacks.revenuePaid = [](const auto&...) {};
    callbacks.hidden = Call<&AdScript::OnRewardedAdHidden>(this);
    callbacks.displayFailed = Call<&AdScript::OnRewardedAdDisplayFailed>(this);
    callbacks.rewardReceived = Call<&AdScript::OnRewardedAdReceivedReward>(this);
    Sdk::ads().SetCallbacks(AdFormat::Rewarded, std::move(callbacks));
    LoadRewardedAd();
}

void AdScript::LoadInterstitial() {
    Sdk::ads().LoadInterstitial(settings().interstitialAdUnitId);
}

void AdScript::LoadRewardedAd() {
    Sdk::ads().LoadRewardedAd(settings().rewardedAdUnitId);
}

void AdScript::CheckInterTime() {
    if (interTimerReady) return;
    // Unscaled time keeps the cooldown running while the game's time scale is zero. The count
    // stops once the flag is set, so interTime rests at 0 until the flag is cleared again.
    interTime += engine::Time::unscaledDeltaTime();
    if (interTime < interTimeNeed) return;
    interTime = 0.0f;
    interTimerReady = true;
}

// [SECTION] requests

void AdScript::StartInterstitial(std::string_view s, engine::Action interNextAction) {
    ShowInterstitial(s, std::move(interNextAction));
}

void AdScript::StartReward(std::string_view s, engine::Action rvAction, engine::Action cancelAction) {
    // Here the reward runs directly: nothing is stored, no event is sent and the cancel action is
    // dropped.
    if (free) {
        if (rvAction) rvAction();
        return;
    }
    ShowReward(s, std::move(rvAction), std::move(cancelAction));
}

void AdScript::ShowInterstitial(std::string_view s, engine::Action interNextAction) {
    // Stored ahead of the gates because the immediate paths and the SDK callbacks all run the
    // follow-up through RunAfterInter.
    afterInter = std::move(interNextAction);
    placement = s;
    if (Values::currentLevel < startInterstitialLevel) {
        RunAfterInter();
        return;
    }
    const std::string& unit = settings().interstitialAdUnitId;
    if (Sdk::ads().IsInterstitialReady(unit) && interTimerReady) {
        SendAdEvent("video_ads_available", "interstitial", "success");
        SendAdEvent("video_ads_started", "interstitial", "start");
        Sdk::ads().ShowInterstitial(unit, placement);
        return;
    }
    // Reported only when the cooldown had elapsed and the ad itself was missing; a request held
    // back by the cooldown or the level sends no event.
    if (interTimerReady) SendAdEvent("video_ads_available", "interstitial", "not_available");
    RunAfterInter();
}

void AdScript::ShowReward(std::string_view rv, engine::Action rvAction, engine::Action cancelAction) {
    rewardAction = std::move(rvAction);
    rewardCanceledAction = std::move(cancelAction);
    // Rewarded placements carry a prefix that interstitial ones lack: "shop" becomes "ad_on_shop".
    placement = "ad_on_" + std::string(rv);
    const std::string& unit = settings().rewardedAdUnitId;
    if (!Sdk::ads().IsRewardedAdReady(unit)) {
        SendAdEvent("video_ads_available", "rewarded", "not_available");
        return;
    }
    SendAdEvent("video_ads_available", "rewarded", "success");
    SendAdEvent("video_ads_started", "rewarded", "start");
    // Set before the show call, so a failure reported from within that call clears the flag last.
    rewardedOnScreen = true;
    Sdk::ads().ShowRewardedAd(unit, placement);
}

void AdScript::ShowBanner() {
    Sdk::ads().ShowBanner(settings().bannerAdUnitId);
}

void AdScript::HideBanner() {
    Sdk::ads().HideBanner(settings().bannerAdUnitId);
}

// A copy runs, so an action that makes a new request replaces the stored one without destroying itself.
void AdScript::RunAfterInter() {
    if (engine::Action action = afterInter) action();
}

void AdScript::RunRewardCanceled() {
    if (engine::Action action = rewardCanceledAction) action();
}

// [SECTION] callbacks

void AdScript::OnBannerLoaded() {
    // Only the first load shows the banner; a later load must not bring back one that HideBanner
    // has put away.
    if (bannerOnce) return;
    bannerOnce = true;
    ShowBanner();
}

void AdScript::OnInterstitialLoadFailed() {
    // Raised before the delay is computed, so the first failure waits 2 seconds; a successful load
    // sets the counter back to 0.
    ++retryAttemptInterstitial;
    Invoke<&AdScript::LoadInterstitial>(RetryDelaySeconds(retryAttemptInterstitial));
}

void AdScript::OnInterstitialClicked() {
    // One click event per showing: the displayed callback clears the flag, which both ad formats
    // share.
    if (clicked) return;
    clicked = true;
    SendAdEvent("video_ads_watch", "interstitial", "clicked");
}

void AdScript::OnInterstitialHidden() {
    LoadInterstitial();
    if (!clicked) SendAdEvent("video_ads_watch", "interstitial", "watched");
    RunAfterInter();
    // Clearing the flag is enough to start a full cooldown, since CheckInterTime zeroed interTime
    // when it set the flag.
    interTimerReady = false;
}

void AdScript::OnInterstitialDisplayFailed() {
    // The cooldown flag stays as it is, because no ad was seen; the next request need not wait
    // again.
    LoadInterstitial();
    RunAfterInter();
}

void AdScript::OnRewardedAdLoadFailed() {
    ++retryAttemptRewarded;
    Invoke<&AdScript::LoadRewardedAd>(RetryDelaySeconds(retryAttemptRewarded));
}

void AdScript::OnRewardedAdDisplayed() {
    // Outcome flags are cleared for each showing, as the hidden callback uses them to tell a
    // granted reward from a cancellation.
    watched = false;
    canceled = false;
    clicked = false;
}

void AdScript::OnRewardedAdClicked() {
    if (clicked) return;
    SendAdEvent("video_ads_watch", "rewarded", "clicked");
    clicked = true;
}

// The reward is granted whether or not the player clicked the ad; only the "watched" event is left out
// then, as the click has been reported.
void AdScript::OnRewardedAdReceivedReward() {
    // If the ad was hidden first, "canceled" may already be reported, and then "watched" is not
    // sent as well.
    if (!clicked && !canceled) SendAdEvent("video_ads_watch", "rewarded", "watched");
    watched = true;
    interTimerReady = false;
    // The cooldown may be part-way here, unlike after an interstitial: with 30 of 45 seconds
    // counted, it starts again from 0.
    interTime = 0.0f;
    if (engine::Action action = rewardAction) action();
}

void AdScript::OnRewardedAdHidden() {
    rewardedOnScreen = false;
    LoadRewardedAd();
    // The reward callback has already done the work, so neither the cancel action nor its event
    // applies.
    if (watched) return;
    RunRewardCanceled();
    // A click without a reward still runs the cancel action, but its outcome was already reported
    // as "clicked".
    if (clicked) return;
    canceled = true;
    SendAdEvent("video_ads_watch", "rewarded", "canceled");
}

void AdScript::OnRewardedAdDisplayFailed() {
    rewardedOnScreen = false;
    LoadRewardedAd();
    RunRewardCanceled();
}

void AdScript::SendAdEvent(std::string_view eventName, std::string_view adType, std::string_view result) {
    engine::ParameterMap infos;
    // The placement is read from the class state, so requests set it before sending their first
    // event.
    infos.Set("ad_type", std::string(adType))
        .Set("placement", placement)
        .Set("result", std::string(result))
        .Set("connection", NetworkReachable());
    EventScript::CustomEvent(eventName, infos);
}

AdScript& AddAdController(engine::GameObject& keeper) {
    // Call once per process: every controller added would share the same class-level state.
    return keeper.AddComponent<AdScript>();
}

}  // namespace StandardAssets
