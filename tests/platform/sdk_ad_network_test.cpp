/*
 * Checks a simulated ad network, driven by engine frames, that reports loads, shows, clicks,
 * rewards and failures through callbacks. Journal turns those callbacks into text entries with the
 * frame number, so a test can compare order and timing in one list. The usual path is to attach
 * the network to an engine, set callbacks, request a load, run frames until the ad is ready, show
 * it and run on until it is hidden. Results arrive in a later frame than the request that caused
 * them. Frames are 0.1 s long, and the delays are set to fall between frame ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/SimulatedAdNetwork.h"

using namespace engine;

namespace {

constexpr const char* kInter = "0123456789abcdef";
constexpr const char* kReward = "fedcba9876543210";

// Every callback of one format as "event@frame".
AdCallbacks Journal(std::vector<std::string>& out) {
    // Holds the list by reference and is copied into each callback, so all of them write to the
    // caller's vector.
    auto at = [&out](const char* what) {
        out.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()));
    };
    AdCallbacks cb;
    cb.loaded = [at](const std::string&, const AdInfo&) { at("loaded"); };
    cb.loadFailed = [at, &out](const std::string&, const AdError& e) {
        at("loadFailed");
        // Adds the code to the entry that at() has just pushed, giving for example
        // "loadFailed@4#-1009".
        out.back().append("#").append(std::to_string(e.code));
    };
    cb.displayed = [at](const std::string&, const AdInfo&) { at("displayed"); };
    cb.displayFailed = [at](const std::string&, const AdError&, const AdInfo&) { at("displayFailed"); };
    cb.clicked = [at](const std::string&, const AdInfo&) { at("clicked"); };
    cb.hidden = [at](const std::string&, const AdInfo&) { at("hidden"); };
    cb.revenuePaid = [at](const std::string&, const AdInfo&) { at("revenue"); };
    cb.rewardReceived = [at](const std::string&, const AdReward&, const AdInfo&) { at("reward"); };
    return cb;
}

struct AdNetworkTest : ::testing::Test {
    Engine engine;
    HeadlessHost host{engine, 0.1f};  // frames of 0.1 s real time
    SimulatedAdNetwork ads;
    std::vector<std::string> journal;

    void SetUp() override {
        ads.settings().fillDelaySeconds = 0.35;  // fills in the 4th frame after the request
        // Like the other two delays, this ends halfway through a frame, so rounding in the summed
        // 0.1 s frames can't move an event to a neighbouring frame. 1.05 s ends in the 11th frame
        // after display and 0.45 s in the 5th.
        ads.settings().adSeconds = 1.05;
        ads.settings().closeEarlySeconds = 0.45;
        ads.Attach(engine);
        ads.SetCallbacks(AdFormat::Interstitial, Journal(journal));
        ads.SetCallbacks(AdFormat::Rewarded, Journal(journal));
    }
};

}  // namespace

TEST_F(AdNetworkTest, InitialisationReportsInALaterFrame) {
    int initializedAt = -1;
    ads.SetSdkKey("key");
    ads.InitializeSdk([&] { initializedAt = static_cast<int>(Time::frameCount()); });
    // The request alone changes nothing yet; the state and the callback both follow in the next
    // frame.
    EXPECT_FALSE(ads.IsInitialized());
    host.RunFrames(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(initializedAt, 1);
    // The record also holds the two SetCallbacks calls made by SetUp.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"SetCallbacks interstitial", "SetCallbacks rewarded",
                                                     "SetSdkKey", "InitializeSdk"}));
    EXPECT_EQ(ads.sdkKey(), "key");
}

TEST(SimulatedAdNetwork, ViewerScriptsGiveTheCallbacksInOrderAndFrame) {
    struct Case {
        const char* label;
        AdFormat format;
        AdViewer viewer;
        // The ad fills in frame 4, is shown there and appears in frame 5. Watched to the end it
        // closes in frame 5 + 11 = 16, closed early in 5 + 5 = 10. Clicks come around the middle,
        // in frame 11 or 8. A reward needs the full length and comes just before the hidden
        // callback.
        std::vector<std::string> expected;  // frames counted from the show request at frame 4
    };
    const Case cases[] = {
        {"interstitial watched",
         AdFormat::Interstitial,
         AdViewer::Watch,
         {"loaded@4", "displayed@5", "revenue@5", "hidden@16"}},
        {"interstitial clicked",
         AdFormat::Interstitial,
         AdViewer::ClickThenWatch,
         {"loaded@4", "displayed@5", "revenue@5", "clicked@11", "hidden@16"}},
        {"rewarded watched",
         AdFormat::Rewarded,
         AdViewer::Watch,
         {"loaded@4", "displayed@5", "revenue@5", "reward@16", "hidden@16"}},
        {"rewarded closed early",
         AdFormat::Rewarded,
         AdViewer::CloseEarly,
         {"loaded@4", "displayed@5", "revenue@5", "hidden@10"}},
        {"rewarded clicked then closed",
         AdFormat::Rewarded,
         AdViewer::ClickThenClose,
         {"loaded@4", "displayed@5", "revenue@5", "clicked@8", "hidden@10"}},
        {"rewarded clicked then watched",
         AdFormat::Rewarded,
         AdViewer::ClickThenWatch,
         {"loaded@4", "displayed@5", "revenue@5", "clicked@11", "reward@16", "hidden@16"}},
    };
    for (const Case& c : cases) {
        // A new engine for each case starts the frame count again, so the expected numbers hold
        // for each row.
        Engine fresh;
        HeadlessHost run(fresh, 0.1f);
        SimulatedAdNetwork net;
        net.settings().fillDelaySeconds = 0.35;
        net.settings().adSeconds = 1.05;
        net.settings().closeEarlySeconds = 0.45;
        net.Attach(fresh);
        std::vector<std::string> got;
        net.SetCallbacks(c.format, Journal(got));
        net.SetViewer(c.format, c.viewer);
        const char* unit = c.format == AdFormat::Rewarded ? kReward : kInter;
        const bool rewarded = c.format == AdFormat::Rewarded;
        rewarded ? net.LoadRewardedAd(unit) : net.LoadInterstitial(unit);
        run.RunFrames(4);
        ASSERT_TRUE(rewarded ? net.IsRewardedAdReady(unit) : net.IsInterstitialReady(unit)) << c.label;
        rewarded ? net.ShowRewardedAd(unit, "ad_on_unlock") : net.ShowInterstitial(unit, "win");
        // Showing uses up the loaded ad at once, before it is displayed in the next frame.
        EXPECT_FALSE(rewarded ? net.IsRewardedAdReady(unit) : net.IsInterstitialReady(unit)) << c.label;
        // Runs to frame 19, past the latest event at 16, so an extra callback soon after the end
        // would show up too.
        run.RunFrames(15);
        EXPECT_EQ(got, c.expected) << c.label;
        EXPECT_EQ(net.showingAd(), nullptr) << c.label;
    }
}

TEST_F(AdNetworkTest, ScriptedLoadFailuresCarryTheirCodeThenFill) {
    ads.FailLoads(AdFormat::Interstitial, 2, SimulatedAdNetwork::kNoNetwork);
    ads.LoadInterstitial(kInter);
    // A second running load would put another entry at frame 4 and use up the second scripted
    // failure.
    ads.LoadInterstitial(kInter);  // a load already running is not started twice
    host.RunFrames(4);
    // The network does not retry by itself. Each load is asked for after the one before has ended,
    // 4 frames apart: failures at 4 and 8, the fill at 12.
    ads.LoadInterstitial(kInter);
    host.RunFrames(4);
    ads.LoadInterstitial(kInter);
    host.RunFrames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"loadFailed@4#-1009", "loadFailed@8#-1009", "loaded@12"}));
    EXPECT_TRUE(ads.IsInterstitialReady(kInter));
}

TEST_F(AdNetworkTest, DisplayFailuresAndShowsOfAdsNotReadyFailInALaterFrame) {
    ads.ShowRewardedAd(kReward, "ad_on_unlock");  // nothing loaded
    host.RunFrames(1);
    ads.FailDisplays(AdFormat::Rewarded, 1);
    ads.LoadRewardedAd(kReward);
    host.RunFrames(4);
    ads.ShowRewardedAd(kReward, "ad_on_getX3");
    // The ad is spent even though its display is going to fail, so another show needs a new load.
    EXPECT_FALSE(ads.IsRewardedAdReady(kReward));
    host.RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayFailed@1", "loaded@5", "displayFailed@6"}));
}

TEST_F(AdNetworkTest, ALoadRequestedFromTheHiddenCallbackRefills) {
    AdCallbacks cb = Journal(journal);
    cb.hidden = [this](const std::string& unit, const AdInfo&) {
        journal.push_back("hidden@" + std::to_string(Time::frameCount()));
        // Calls back into the network while it is still delivering the hidden event. The load must
        // survive that: requested in frame 10, it fills in frame 14.
        ads.LoadInterstitial(unit);
    };
    // Replaces the set installed by SetUp, so the events are not written twice.
    ads.SetCallbacks(AdFormat::Interstitial, cb);
    ads.SetViewer(AdFormat::Interstitial, AdViewer::CloseEarly);
    ads.LoadInterstitial(kInter);
    host.RunFrames(4);
    ads.ShowInterstitial(kInter);
    host.RunFrames(10);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"loaded@4", "displayed@5", "revenue@5", "hidden@10", "loaded@14"}));
}

TEST_F(AdNetworkTest, AnOverlaySeesTheAdAndThePlayerClosesIt) {
    struct Overlay : AdOverlay {
        std::vector<std::string> seen;
        void AdStarted(const AdShowInfo& ad) override { seen.push_back("start " + ad.placement); }
        void AdEnded() override { seen.push_back("end"); }
    } overlay;
    ads.SetOverlay(&overlay);
    // Keeps the ad up after its full length until it is closed by hand. The reward still comes in
    // frame 16, while hidden waits for the close.
    ads.settings().closesAtEnd = false;
    ads.LoadRewardedAd(kReward);
    host.RunFrames(4);
    ads.ShowRewardedAd(kReward, "ad_on_getX2");
    host.RunFrames(20);
    ASSERT_NE(ads.showingAd(), nullptr);  // watched to the end, waiting for the close button
    // Asked for after frame 24 and carried out in the next one, hence hidden@25.
    ads.CloseShowingAd();
    host.RunFrames(1);
    EXPECT_EQ(overlay.seen, (std::vector<std::string>{"start ad_on_getX2", "end"}));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"loaded@4", "displayed@5", "revenue@5", "reward@16", "hidden@25"}));
}
