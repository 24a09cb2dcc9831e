// The ad controller on the simulated ad network: start-up, load back-off, the interstitial gates, both
// flows with every outcome, and the ad events.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "tests/monetization/MonetizationTestSupport.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;
using engine::AdFormat;
using engine::AdViewer;

namespace {

// Drives the ad controller against a simulated ad network and judges it by the network's call log,
// the social SDK's events and three action counters. Tests start the controller, mostly wait until
// both full-screen ads are loaded, then request an ad through AdScript's static functions and step
// the host until it closes. Fills take 0.5 s and ads last 4 s, so waits can be short. AdScript
// keeps its gates and pending actions in class-level state, so a test sets flags such as
// interTimerReady directly, and the base fixture resets them between tests.
class AdControllerTest : public MoneyTest::MonetizationFixture {
protected:
    AdControllerTest() {
        sdk.ads.settings().fillDelaySeconds = 0.5;
        sdk.ads.settings().adSeconds = 4.0;
        sdk.ads.settings().bannerRefreshSeconds = 0.0;
    }

    AdScript& StartController() {
        engine::GameObject& keeper = engine::GameObject::Create("Boot");
        engine::GameObject::DontDestroyOnLoad(keeper);
        controller = &AddAdController(keeper);
        return *controller;
    }
    // Until both full-screen ads are loaded.
    void StartAndLoad() {
        StartController();
        // A failed ASSERT leaves just this helper, not the calling test, so after a timeout the
        // test goes on with ads that are not loaded.
        ASSERT_TRUE(
            host.RunUntil([&] { return Ready(AdFormat::Interstitial) && Ready(AdFormat::Rewarded); }, 600));
    }
    bool Ready(AdFormat format) const {
        const AdSettings& s = AdScript::settings();
        return format == AdFormat::Interstitial ? sdk.ads.IsInterstitialReady(s.interstitialAdUnitId)
                                                : sdk.ads.IsRewardedAdReady(s.rewardedAdUnitId);
    }
    bool Showing() const { return sdk.ads.showingAd() != nullptr; }
    void RunUntilClosed() {
        // The two frames give a requested ad time to appear. Without them the wait below could end
        // at once because nothing is showing yet. The two frames after the close let its callbacks
        // and actions arrive before the test reads the counters.
        host.RunFrames(2);
        ASSERT_TRUE(host.RunUntil([&] { return !Showing(); }, 1200));
        host.RunFrames(2);
    }
    int Count(const std::string& call) const {
        int n = 0;
        // Matches by prefix, since load and show calls are recorded with their ad unit id behind
        // the name. A short argument would therefore count several kinds of call: "SetCallbacks"
        // matches banner, interstitial and rewarded.
        for (const std::string& c : sdk.ads.calls()) n += c.rfind(call, 0) == 0;
        return n;
    }

    AdScript* controller = nullptr;
    int followUps = 0;
    int rewards = 0;
    int cancels = 0;
    // The three actions capture this, so they must not run once the fixture is gone. AdScript
    // holds such actions in class-level fields, which ResetProcess empties.
    engine::Action followUp = [this] { ++followUps; };
    engine::Action reward = [this] { ++rewards; };
    engine::Action cancel = [this] { ++cancels; };
};

TEST_F(AdControllerTest, StartUpSetsTheKeyThenAfterInitialisationPrivacyBannerInterstitialRewarded) {
    engine::LogCapture log;
    StartController();
    EXPECT_TRUE(AdScript::adsActive);
    host.RunFrames(3);
    const AdSettings& s = AdScript::settings();
    // The whole log is compared, so an extra or repeated call fails as well as a wrong order. The
    // privacy settings have to come before the first banner or load call.
    const std::vector<std::string> expected{"SetSdkKey",
                                            "InitializeSdk",
                                            "SetIsAgeRestrictedUser false",
                                            "SetHasUserConsent true",
                                            "SetDoNotSell false",
                                            "CreateBanner " + s.bannerAdUnitId,
                                            "SetBannerBackgroundColor " + s.bannerAdUnitId,
                                            "SetCallbacks banner",
                                            "SetCallbacks interstitial",
                                            "LoadInterstitial " + s.interstitialAdUnitId,
                                            "SetCallbacks rewarded",
                                            "LoadRewardedAd " + s.rewardedAdUnitId};
    EXPECT_EQ(sdk.ads.calls(), expected);
    EXPECT_EQ(sdk.ads.sdkKey(), s.adSdkKey);
    // The capture began before the controller started, so it covers the moment the key is handed
    // to the SDK. The key must not turn up in the text of a logged line.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find(s.adSdkKey), std::string::npos) << line.text;
}

TEST_F(AdControllerTest, TheBannerShowsAfterItsFirstLoadOnly) {
    sdk.ads.settings().bannerRefreshSeconds = 2.0;
    StartController();
    // Seven seconds with a refresh every 2 s leave room for several banner loads, yet ShowBanner
    // may be called just once.
    host.RunSeconds(7.0f);
    const engine::SimulatedAdNetwork::BannerState* banner =
        sdk.ads.banner(AdScript::settings().bannerAdUnitId);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->visible);
    EXPECT_EQ(banner->position, engine::BannerPosition::BottomCenter);
    EXPECT_EQ(banner->background, engine::Color::white());
    EXPECT_EQ(Count("ShowBanner"), 1);
    EXPECT_TRUE(AdScript::bannerOnce);
}

// The doubling itself shows in the load-failure test below; here the counts it never reaches there.
TEST(RetryDelay, StaysWithinOneToSixtyFourSecondsForAnyAttemptCount) {
    // The wait is two to the power of the attempt count, held between 1 and 64: attempt 1 gives 2,
    // attempt 6 gives 64, attempt 7 stays at 64 instead of 128. Negative counts fall to 1, and the
    // largest int must not overflow on its way to the limit.
    const std::pair<std::int32_t, float> cases[] = {
        {-3, 1}, {0, 1}, {1, 2}, {6, 64}, {7, 64}, {std::numeric_limits<std::int32_t>::max(), 64}};
    for (const auto& [attempt, seconds] : cases)
        EXPECT_EQ(AdScript::RetryDelaySeconds(attempt), seconds) << attempt;
}

TEST_F(AdControllerTest, ConsecutiveLoadFailuresWaitLongerAndTheSixthAndLaterWaitSixtyFourSeconds) {
    // With no fill delay, the gap between two load calls is the retry wait alone.
    sdk.ads.settings().fillDelaySeconds = 0.0;
    sdk.ads.FailLoads(AdFormat::Interstitial, 7);
    StartController();
    std::vector<float> loadTimes;
    int seen = 0;
    // Stepping one frame at a time records a load in the frame that made it. Seven failures need
    // eight loads, and their waits add up to 190 s, so the 400 s limit ends the loop only when a
    // retry fails to come.
    while (loadTimes.size() < 8 && engine::Time::time() < 400.0f) {
        host.RunFrames(1);
        const int now = Count("LoadInterstitial");
        if (now > seen) loadTimes.push_back(engine::Time::time());
        seen = now;
    }
    ASSERT_EQ(loadTimes.size(), 8u);
    const std::vector<float> waits{2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // Eight load times give seven gaps, which is why the size is asserted before indexing i +
        // 1. A retry may not come early, but may be up to 0.1 s late because loads happen on whole
        // frames.
        const float gap = loadTimes[i + 1] - loadTimes[i];
        EXPECT_GE(gap, waits[i]) << "after failure " << i + 1;
        EXPECT_LE(gap, waits[i] + 0.1f) << "after failure " << i + 1;
    }
    host.RunFrames(3);
    EXPECT_TRUE(Ready(AdFormat::Interstitial));
    // The eighth load succeeds, and a success sets the counter back to 0, so the next failure
    // starts again with a 2 s wait.
    EXPECT_EQ(controller->retryAttemptInterstitial, 0);
}

TEST_F(AdControllerTest, RewardedLoadFailuresBackOffOnTheirOwnCounter) {
    sdk.ads.settings().fillDelaySeconds = 0.0;
    sdk.ads.FailLoads(AdFormat::Rewarded, 2);
    StartController();
    // At 1 s the first load has failed and the retry is due at about 2 s. At 3 s that retry has
    // failed too, and the next one is due 4 s later, at about 6 s. At 7.5 s it has succeeded and
    // cleared the counter, while the interstitial counter stayed at 0 throughout.
    host.RunSeconds(1.0f);
    EXPECT_EQ(controller->retryAttemptRewarded, 1);
    EXPECT_EQ(controller->retryAttemptInterstitial, 0);
    host.RunSeconds(2.0f);
    EXPECT_EQ(controller->retryAttemptRewarded, 2);
    host.RunSeconds(4.5f);
    EXPECT_EQ(controller->retryAttemptRewarded, 0);
    EXPECT_TRUE(Ready(AdFormat::Rewarded));
}

// A new player's first level: the win has raised the level counter to 1 before the reload asks.
struct FirstLevelCase {
    const char* outcome;
    // The counter as it stands when the interstitial is requested: 1 after the won level, still 0
    // after the lost one.
    int currentLevel;
    bool shows;
};

class FirstInterstitialTest : public AdControllerTest,
                              public ::testing::WithParamInterface<FirstLevelCase> {};

TEST_P(FirstInterstitialTest, ShowsAfterAWonFirstLevelButNotAfterALostOne) {
    StartAndLoad();
    host.RunSeconds(45.5f);  // the cooldown has passed
    ASSERT_TRUE(AdScript::interTimerReady);
    Values::currentLevel = GetParam().currentLevel;
    AdScript::StartInterstitial(GetParam().outcome, followUp);
    // Compares two truth values, so an ad shown when none is due fails just like a missing one.
    EXPECT_EQ(Count("ShowInterstitial") == 1, GetParam().shows);
    if (GetParam().shows) {
        // While the ad is on screen the follow-up is held back; it runs at the close. Without an
        // ad it runs inside the request itself, so in both cases the count ends at exactly 1.
        EXPECT_EQ(followUps, 0);
        RunUntilClosed();
        EXPECT_EQ(AdEvents(), (std::vector<std::string>{"video_ads_available interstitial success",
                                                        "video_ads_started interstitial start",
                                                        "video_ads_watch interstitial watched"}));
    } else {
        EXPECT_TRUE(AdEvents().empty());
    }
    EXPECT_EQ(followUps, 1);
}

INSTANTIATE_TEST_SUITE_P(NewPlayer, FirstInterstitialTest,
                         ::testing::Values(FirstLevelCase{"win", 1, true}, FirstLevelCase{"lose", 0, false}),
                         [](const ::testing::TestParamInfo<FirstLevelCase>& p) {
                             return CaseNames::Word(p.param.outcome);
                         });

TEST_F(AdControllerTest, WithinTheCooldownAfterAnInterstitialRequestsSkipSilentlyAndRunTheirFollowUp) {
    StartAndLoad();
    Values::currentLevel = 5;
    AdScript::interTimerReady = true;
    AdScript::StartInterstitial("win", followUp);
    RunUntilClosed();
    ASSERT_EQ(followUps, 1);
    EXPECT_FALSE(AdScript::interTimerReady);
    // Drops the events of the ad just watched, so the later check for no events speaks of the
    // skipped requests alone.
    sdk.social.ClearEvents();

    // Game time stopped: the cooldown runs in real time all the same.
    engine::Time::SetTimeScale(0.0f);
    const float closedAt = engine::Time::unscaledTime();
    for (float after : {1.0f, 20.0f, 43.0f}) {
        // Runs just the time still missing up to the given offset from the close, for example
        // about 19 s between the offsets 1 and 20. Unscaled time is used because the time scale is
        // 0.
        host.RunSeconds(closedAt + after - engine::Time::unscaledTime());
        AdScript::StartInterstitial("lose", followUp);
    }
    // One follow-up from the ad that closed plus three from the skipped requests. A skipped
    // request must still run its follow-up, or the caller would wait for ever.
    EXPECT_EQ(followUps, 4);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(Count("ShowInterstitial"), 1);

    host.RunSeconds(2.0f);  // 45 s and more since the close
    ASSERT_TRUE(AdScript::interTimerReady);
    AdScript::StartInterstitial("lose", followUp);
    EXPECT_EQ(Count("ShowInterstitial"), 2);
    EXPECT_EQ(AdScript::placement, "lose");
}

TEST_F(AdControllerTest, NoInterstitialLoadedReportsNotAvailableOnceTheCooldownHasPassed) {
    sdk.ads.FailLoads(AdFormat::Interstitial, -1);
    StartController();
    host.RunFrames(5);
    Values::currentLevel = 2;
    // The cooldown is judged before availability, so this request stays silent although no ad is
    // loaded either. The second one passes the cooldown and reports the missing ad; both run their
    // follow-up.
    AdScript::StartInterstitial("win", followUp);  // cooldown running: no event
    AdScript::interTimerReady = true;
    AdScript::StartInterstitial("win", followUp);
    EXPECT_EQ(followUps, 2);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"video_ads_available interstitial not_available"});
}

struct RewardedCase {
    const char* name;
    AdViewer viewer;
    // What follows the two fixed events, available and started, which are the same for all
    // viewers.
    std::vector<std::string> outcomeEvents;
    int rewards;
    int cancels;
};

class RewardedOutcomeTest : public AdControllerTest, public ::testing::WithParamInterface<RewardedCase> {};

// The watch event and the action are decided separately. A click makes the event say "clicked"
// whichever way the ad ends, while the reward depends on watching to the end: clicked then closed
// cancels, clicked then watched rewards.
TEST_P(RewardedOutcomeTest, EventsAndActionsFollowWhatThePlayerDid) {
    StartAndLoad();
    sdk.ads.SetViewer(AdFormat::Rewarded, GetParam().viewer);
    AdScript::StartReward("getX3", reward, cancel);
    RunUntilClosed();
    std::vector<std::string> expected{"video_ads_available rewarded success",
                                      "video_ads_started rewarded start"};
    expected.insert(expected.end(), GetParam().outcomeEvents.begin(), GetParam().outcomeEvents.end());
    EXPECT_EQ(AdEvents(), expected);
    EXPECT_EQ(rewards, GetParam().rewards);
    EXPECT_EQ(cancels, GetParam().cancels);
    EXPECT_EQ(AdScript::placement, "ad_on_getX3");
    host.RunSeconds(1.0f);
    EXPECT_TRUE(Ready(AdFormat::Rewarded)) << "the next rewarded ad is loaded after the close";
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, RewardedOutcomeTest,
    ::testing::Values(
        RewardedCase{"Watched", AdViewer::Watch, {"video_ads_watch rewarded watched"}, 1, 0},
        RewardedCase{"ClosedEarly", AdViewer::CloseEarly, {"video_ads_watch rewarded canceled"}, 0, 1},
        RewardedCase{
            "ClickedThenClosed", AdViewer::ClickThenClose, {"video_ads_watch rewarded clicked"}, 0, 1},
        RewardedCase{
            "ClickedThenWatched", AdViewer::ClickThenWatch, {"video_ads_watch rewarded clicked"}, 1, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdControllerTest, TheAdEventsCarryTypePlacementResultAndConnectionInThisOrder) {
    StartAndLoad();
    // Switched off after loading, so the ad is still ready: the event reports success together
    // with connection=False.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    AdScript::StartReward("unlock", reward, nullptr);
    ASSERT_FALSE(sdk.social.events().empty());
    const engine::AnalyticsEvent& e = sdk.social.events()[0];
    EXPECT_EQ(
        Describe({e}),
        std::vector<std::string>{
            "video_ads_available:ad_type=rewarded,placement=ad_on_unlock,result=success,connection=False"});
    // The text "False" would look the same for a string, so the type is checked separately.
    EXPECT_EQ(e.parameters.entries()[3].type(), engine::ParameterValueType::Bool);
    // Each ad event goes to all three services.
    EXPECT_EQ(GameAnalyticsEvents()[0], Describe({e})[0]);
    EXPECT_EQ(DeviceEvents()[0], Describe({e})[0]);
}

TEST_F(AdControllerTest, NoRewardedAdReportsNotAvailableAndRunsNeitherAction) {
    sdk.ads.FailLoads(AdFormat::Rewarded, -1);
    StartController();
    host.RunFrames(5);
    AdScript::StartReward("getX2", reward, cancel);
    host.RunFrames(5);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"video_ads_available rewarded not_available"});
    // Neither action runs when no ad is available, unlike a failed display, which runs the cancel
    // action. A caller must not rely on one of the two always being called.
    EXPECT_EQ(rewards + cancels, 0);
}

TEST_F(AdControllerTest, DisplayFailuresReloadAndRunTheFollowUpOrTheCancelAction) {
    StartAndLoad();
    sdk.ads.FailDisplays(AdFormat::Rewarded, 1);
    sdk.ads.FailDisplays(AdFormat::Interstitial, 1);
    AdScript::StartReward("getX4", reward, cancel);
    Values::currentLevel = 1;
    // The level and the timer flag open the interstitial gates, so that the request gets as far as
    // the failing display.
    AdScript::interTimerReady = true;
    AdScript::StartInterstitial("win", followUp);
    host.RunFrames(3);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(followUps, 1);
    host.RunSeconds(1.0f);
    EXPECT_TRUE(Ready(AdFormat::Rewarded));
    EXPECT_TRUE(Ready(AdFormat::Interstitial));
}

TEST_F(AdControllerTest, AGrantedRewardRestartsTheInterstitialCooldown) {
    StartAndLoad();
    // A timer that kept running would stand far above 1 s after these 30 s and the ad, so the
    // check below shows a real restart at the reward.
    host.RunSeconds(30.0f);
    AdScript::interTimerReady = true;
    AdScript::StartReward("getX5", reward, cancel);
    RunUntilClosed();
    EXPECT_FALSE(AdScript::interTimerReady);
    EXPECT_LT(controller->interTime, 1.0f);
    EXPECT_TRUE(controller->watched);
}

TEST_F(AdControllerTest, FreeGrantsAtOnceWithoutAnAdOrAnEvent) {
    StartAndLoad();
    sdk.ads.ClearRecords();
    AdScript::free = true;
    AdScript::StartReward("getX2", reward, cancel);
    // Checked before another frame runs: the reward is granted inside StartReward itself.
    EXPECT_EQ(rewards, 1);
    host.RunFrames(3);
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(sdk.social.events().empty());
    EXPECT_EQ(Count("ShowRewardedAd"), 0);
}

TEST_F(AdControllerTest, ALaterRequestReplacesTheActionsOfTheOneBefore) {
    StartAndLoad();
    int second = 0;
    AdScript::StartReward("getX2", reward, cancel);
    // Made before a frame has run since the first request. There is one set of pending actions, so
    // this request's reward takes the place of the first one's.
    AdScript::StartReward(
        "unlock", [&] { ++second; }, nullptr);
    RunUntilClosed();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

// A fresh session finds the ad controller's class-level state as a fresh process does.
TEST(AdClassStateReset, RestoresEveryDefault) {
    // The values are meant to differ from the defaults, or a field the reset forgot would go
    // unnoticed. A new class-level field needs a line here and a check below.
    AdScript::placement = "reward";
    AdScript::startInterstitialLevel = 9;
    AdScript::interTimerReady = true;
    AdScript::afterInter = [] {};
    AdScript::rewardAction = [] {};
    AdScript::rewardCanceledAction = [] {};
    AdScript::bannerOnce = true;
    AdScript::adsActive = true;
    AdScript::free = true;
    AdScript::rewardedOnScreen = true;
    GenoSprint::ResetProcess();
    const AdClassState fresh;
    EXPECT_EQ(AdScript::placement, fresh.placement);
    EXPECT_EQ(AdScript::startInterstitialLevel, fresh.startInterstitialLevel);
    EXPECT_EQ(AdScript::interTimerReady, fresh.interTimerReady);
    // The actions are checked for being empty; the other fields are compared with a default-built
    // AdClassState, so a changed default needs no edit here.
    EXPECT_FALSE(AdScript::afterInter || AdScript::rewardAction || AdScript::rewardCanceledAction);
    EXPECT_EQ(AdScript::bannerOnce, fresh.bannerOnce);
    EXPECT_EQ(AdScript::adsActive, fresh.adsActive);
    EXPECT_EQ(AdScript::free, fresh.free);
    EXPECT_EQ(AdScript::rewardedOnScreen, fresh.rewardedOnScreen);
}

}  // namespace
