// The reward multiplier offer: needle sectors, caption, offer or plain button, the delayed no-thanks link,
// and the payout through a rewarded video.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/session/GameScript.h"
#include "monetization/MultiRV.h"
#include "monetization/NoThanksScript.h"
#include "monetization/RewardOfferPanel.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/IconMover.h"
#include "tests/monetization/MonetizationTestSupport.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;
using engine::AdFormat;
using engine::AdViewer;
using engine::GameObject;
using GenoSprint::MultiRV;
using GenoSprint::NoThanksScript;

namespace {

// Stands in for the needle's animation: sweeps the needle over 180..360 degrees while enabled.
struct NeedleSwing : engine::Behaviour {
    // Must be set before the first frame with this component enabled: Update writes through it
    // without a null check.
    engine::Transform* needle = nullptr;
    float degreesPerSecond = 90.0f;
    // Starts one degree inside the dial, since SectorMultiplier gives 0 below 180.
    float angle = 181.0f;
    void Update() override {
        angle += degreesPerSecond * engine::Time::deltaTime();
        // Jumps back to the start instead of swinging back. At 90 degrees per second the sweep
        // from 181 to 359 takes about two seconds, and stopping short of 360 keeps the needle from
        // reading as 0 degrees, which has no sector.
        if (angle >= 359.0f) angle = 181.0f;
        needle->SetLocalEulerAngles({0.0f, 0.0f, angle});
    }
};

// Wires an offer by hand from plain objects, so the tests can place the needle and read each part
// directly. Constructing the fixture leaves the offer inactive and a rewarded video loaded.
class RewardOfferTest : public MoneyTest::MonetizationFixture {
protected:
    RewardOfferTest() {
        sdk.ads.settings().fillDelaySeconds = 0.2;
        // Test timings depend on this length: the payout test looks at the needle 2 seconds into
        // the video, before the reward comes.
        sdk.ads.settings().adSeconds = 3.0;
        GameObject& keeper = GameObject::Create("Boot");
        GameObject::DontDestroyOnLoad(keeper);
        // The ad controller sits on an object that outlives scene loads, so loading the game scene
        // below doesn't take it away.
        AddAdController(keeper);
        // The reloads of the game scene are counted; the objects below belong to the first one.
        engine::SceneManager::Register(1, "Game", [this](engine::Scene&) { ++sceneLoads; });
        engine.LoadSceneNow(1);
        // The load just made went through the same callback, so the count is reset; from here it
        // holds only loads caused by the offer.
        sceneLoads = 0;

        flow = &GameObject::Create("Flow").AddComponent<GameScript>();
        GameObject& panel = GameObject::Create("WinPanel");
        normalButton = &GameObject::Create("Continue", &panel.transform());
        normalButton->SetActive(false);
        GameObject& offerObject = GameObject::Create("Offer", &panel.transform());
        // Stays inactive until the references below are set, because activation starts the
        // no-thanks delay.
        offerObject.SetActive(false);
        offer = &offerObject.AddComponent<MultiRV>();
        offer->normalButton = normalButton;
        offer->button = &GameObject::Create("Button", &offerObject.transform());
        offer->noThanks = &GameObject::Create("NoThanks", &offerObject.transform());
        offer->txtGet = &GameObject::Create("Get", &offerObject.transform()).AddComponent<engine::Text>();
        offer->txtValue = &GameObject::Create("Value", &offerObject.transform()).AddComponent<engine::Text>();
        GenoSprint::AddCoinFlight(*offer);
        offer->trIconStart = &GameObject::Create("IconStart", &offerObject.transform()).transform();
        GameObject& needle = GameObject::Create("Needle", &offerObject.transform());
        offer->rotate = &needle.transform();
        swing = &needle.AddComponent<NeedleSwing>();
        swing->needle = &needle.transform();
        // The press stops the needle by disabling this component, and a video closed early enables
        // it again.
        offer->anim = swing;
        // Click needs a loaded video to show, so the fill delay is waited out here rather than in
        // each test.
        host.RunUntil([&] { return sdk.ads.IsRewardedAdReady(AdScript::settings().rewardedAdUnitId); }, 600);
    }

    // Writes the field directly instead of calling SetValue, so the current level has no say in
    // whether the offer appears.
    void ShowOffer(int value) {
        offer->value = value;
        offer->gameObject().SetActive(true);
    }
    // Sets both the swing's own angle and the transform; otherwise the next Update would continue
    // from the old angle. CheckRotation then refreshes multiplier and caption without a frame
    // having to run.
    void SetNeedle(float z) {
        swing->angle = z;
        offer->rotate->SetLocalEulerAngles({0.0f, 0.0f, z});
        offer->CheckRotation();
    }
    std::string Caption() const { return offer->txtGet->text(); }

    // Plain pointers to objects the first game scene owns; the tests use them only until the next
    // level loads.
    GameScript* flow = nullptr;
    MultiRV* offer = nullptr;
    NeedleSwing* swing = nullptr;
    GameObject* normalButton = nullptr;
    int sceneLoads = 0;
};

TEST(NeedleSectors, AngleToMultiplier) {
    struct Case {
        float angle;
        int multi;
    };
    // The borders at 180, 208, 253 and 298 are tried from both sides: 207.9 still gives 5 and 208
    // gives 4, so a sector includes its lower bound.
    for (const Case c : {Case{0.0f, 0},
                         {179.9f, 0},
                         {180.0f, 5},
                         {207.9f, 5},
                         {208.0f, 4},
                         {252.9f, 4},
                         {253.0f, 3},
                         {297.9f, 3},
                         {298.0f, 2},
                         {359.9f, 2}})
        EXPECT_EQ(MultiRV::SectorMultiplier(c.angle), c.multi) << c.angle;
}

TEST_F(RewardOfferTest, CaptionAndAmountFollowTheNeedleAndStayBelowHalfADial) {
    ShowOffer(40);
    swing->SetEnabled(false);
    EXPECT_EQ(offer->currentMulti, 0);
    SetNeedle(300.0f);
    EXPECT_EQ(Caption(), "GET X2");
    EXPECT_EQ(offer->txtValue->text(), "80");
    SetNeedle(200.0f);
    EXPECT_EQ(Caption(), "GET X5");
    EXPECT_EQ(offer->multiValue, 200);
    SetNeedle(90.0f);  // outside the dial: unchanged
    // SectorMultiplier gives 0 at 90 degrees, yet the multiplier from the last valid angle stays.
    EXPECT_EQ(offer->currentMulti, 5);
}

struct ChoiceCase {
    int value;
    int currentLevel;
    bool offerShown;
    bool plainButtonShown;
};

class OfferChoiceTest : public RewardOfferTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(OfferChoiceTest, OfferOnLevelsThatAreMultiplesOfThreeWhenThereAreCoins) {
    // Active beforehand while the plain button is hidden, so the cases expecting the plain button
    // require SetValue to switch both objects.
    offer->gameObject().SetActive(true);
    Values::currentLevel = GetParam().currentLevel;
    offer->SetValue(GetParam().value);
    EXPECT_EQ(offer->gameObject().activeSelf(), GetParam().offerShown);
    EXPECT_EQ(normalButton->activeSelf(), GetParam().plainButtonShown);
}

// Level 0 counts as a multiple of three. The rows with value 0 on levels 0 and 3 show that the
// right level alone isn't enough.
INSTANTIATE_TEST_SUITE_P(Levels, OfferChoiceTest,
                         ::testing::Values(ChoiceCase{10, 0, true, false}, ChoiceCase{10, 3, true, false},
                                           ChoiceCase{10, 9, true, false}, ChoiceCase{10, 1, false, true},
                                           ChoiceCase{10, 4, false, true}, ChoiceCase{0, 3, false, true},
                                           ChoiceCase{0, 0, false, true}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& p) {
                             // GoogleTest needs unique case names; value 10 occurs in several
                             // rows, so the level is part of the name too.
                             return CaseNames::Joined({"value" + CaseNames::Number(p.param.value),
                                                       "level" + CaseNames::Number(p.param.currentLevel)});
                         });

TEST_F(RewardOfferTest, TheNoThanksLinkAppearsOneAndAHalfSecondsAfterEveryActivation) {
    ShowOffer(10);
    EXPECT_FALSE(offer->noThanks->activeSelf());
    host.RunSeconds(1.4f);
    EXPECT_FALSE(offer->noThanks->activeSelf());
    host.RunSeconds(0.2f);
    EXPECT_TRUE(offer->noThanks->activeSelf());

    offer->gameObject().SetActive(false);
    offer->gameObject().SetActive(true);
    // Stops short of the 1.5 seconds, then activates anew. One second later 2 seconds have passed
    // since the earlier activation, so a leftover timer would already have shown the link.
    host.RunSeconds(1.0f);
    offer->gameObject().SetActive(false);
    offer->gameObject().SetActive(true);
    host.RunSeconds(1.0f);
    EXPECT_FALSE(offer->noThanks->activeSelf()) << "counted from the latest activation";
    host.RunSeconds(0.6f);
    EXPECT_TRUE(offer->noThanks->activeSelf());
}

TEST_F(RewardOfferTest, ThePayoutUsesTheMultiplierAtThePressWhileTheNeedleStands) {
    ShowOffer(25);
    SetNeedle(260.0f);  // x3
    offer->Click();
    EXPECT_FALSE(swing->enabled());
    // Read after Click has disabled the swing, so any later difference would mean the needle moved
    // during the video.
    const float pressedAt = swing->angle;
    host.RunSeconds(2.0f);  // the video plays
    EXPECT_EQ(swing->angle, pressedAt);
    ASSERT_TRUE(host.RunUntil([&] { return Values::money != 0; }, 600));
    // 25 coins times the 3 of the sector at 260 degrees; the placement name below carries the same
    // multiplier.
    EXPECT_EQ(Values::money, 75);
    EXPECT_EQ(AdScript::placement, "ad_on_getX3");
    EXPECT_FALSE(offer->button->activeSelf());
    EXPECT_FALSE(offer->noThanks->activeSelf());
    EXPECT_EQ(sceneLoads, 0);
    host.RunSeconds(1.3f);
    EXPECT_EQ(sceneLoads, 1) << "the next level 1.25 s after the reward";
}

// The reward comes at the end of the video while the ad still covers the screen; the player closes it when
// ready. The coins burst and fly only then, and every one of them has landed before the next level's fade.
TEST_F(RewardOfferTest, TheCoinsFlyAfterTheAdHasClosedAndLandBeforeTheNextLevel) {
    // Keeps the ad on screen after its end, separating the moment of the reward from the moment of
    // closing.
    sdk.ads.settings().closesAtEnd = false;
    auto* flight =
        offer->transform().parent()->Find("CoinFlight")->gameObject().GetComponent<GenoSprint::IconMover>();
    ASSERT_NE(flight, nullptr);
    auto flying = [&] {
        int n = 0;
        // Empty icon slots count as not flying.
        for (const auto& icon : flight->tr) n += icon && icon->gameObject().activeSelf();
        return n;
    };
    ShowOffer(30);
    SetNeedle(300.0f);  // x2
    offer->Click();
    ASSERT_TRUE(host.RunUntil([&] { return Values::money != 0; }, 600)) << "the video is watched";
    // Longer than the 1.25 seconds before the next level, so a delay counted from the reward would
    // already have loaded it.
    host.RunSeconds(3.0f);  // the player takes a while to close it
    EXPECT_EQ(flying(), 0) << "nothing flies behind the ad";
    EXPECT_EQ(sceneLoads, 0);
    sdk.ads.CloseShowingAd();
    host.RunFrames(2);
    EXPECT_EQ(flying(), 10);
    ASSERT_TRUE(host.RunUntil([&] { return flying() == 0; }, 600));
    EXPECT_EQ(sceneLoads, 0) << "the coins land before the next level";
    host.RunSeconds(1.25f);
    EXPECT_EQ(sceneLoads, 1);
}

TEST_F(RewardOfferTest, AClosedVideoLetsTheNeedleSwingAgainAndKeepsTheOffer) {
    // The viewer leaves before the end, so no reward comes: the needle must restart and the button
    // must remain for another try.
    sdk.ads.SetViewer(AdFormat::Rewarded, AdViewer::CloseEarly);
    ShowOffer(10);
    host.RunFrames(10);
    offer->Click();
    host.RunSeconds(3.0f);
    EXPECT_TRUE(swing->enabled());
    EXPECT_EQ(Values::money, 0);
    EXPECT_TRUE(offer->button->activeSelf());
    EXPECT_EQ(sceneLoads, 0);
}

TEST_F(RewardOfferTest, AZeroBaseAmountCreditsNothingButStillSaves) {
    // With this flag the payout needs no video: the results are checked right after Click, with no
    // frame in between.
    AdScript::free = true;
    ShowOffer(0);
    SetNeedle(300.0f);
    offer->Click();
    EXPECT_EQ(Values::money, 0);
    EXPECT_TRUE(SaveTest::ReadBytes(SaveFile::Path()).size() > 0);
}

TEST_F(RewardOfferTest, ThePaidCoinsAreSaved) {
    AdScript::free = true;
    Values::money = 5;
    ShowOffer(10);
    SetNeedle(220.0f);  // x4
    offer->Click();
    // 10 times 4 is added to the 5 coins already held, not put in their place.
    EXPECT_EQ(Values::money, 45);
    // Cleared so that the 45 below can only come from the save file.
    Values::money = 0;
    SaveFile::Load();
    EXPECT_EQ(Values::money, 45);
}

TEST_F(RewardOfferTest, NoThanksLoadsTheNextLevelAtOnceWithoutCoins) {
    ShowOffer(10);
    host.RunSeconds(1.6f);
    offer->ClickNoThanks();
    EXPECT_FALSE(offer->button->activeSelf());
    // Two frames are far less than the 1.25 seconds that follow a reward, so this path has no such
    // delay.
    host.RunFrames(2);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(Values::money, 0);
}

TEST_F(RewardOfferTest, NoThanksScriptRevealsItsObjectAfterItsTime) {
    GameObject& panel = GameObject::Create("Panel");
    panel.SetActive(false);
    auto& reveal = panel.AddComponent<NoThanksScript>();
    reveal.text = &GameObject::Create("Link", &panel.transform());
    panel.SetActive(true);
    EXPECT_FALSE(reveal.text->activeSelf());
    // Checks at 1.9 and 2.1 seconds bracket a delay of about two seconds, longer than the offer's
    // own 1.5.
    host.RunSeconds(1.9f);
    EXPECT_FALSE(reveal.text->activeSelf());
    host.RunSeconds(0.2f);
    EXPECT_TRUE(reveal.text->activeSelf());
}

TEST_F(RewardOfferTest, TheWinPanelsOfferSwingsItsNeedleOverTheDial) {
    GameObject& panel = GameObject::Create("WinPanel 2");
    // Created before the offer is built and never passed to it: BuildRewardOffer has to find the
    // button under the panel itself.
    GameObject& plain = GameObject::Create("Continue", &panel.transform());
    MultiRV& built = GenoSprint::BuildRewardOffer(panel);
    EXPECT_EQ(built.normalButton.get(), &plain);
    std::vector<int> seen;
    for (int i = 0; i < 150; ++i) {
        host.RunFrames(1);
        // Records only changes, so a multiplier held over many frames appears once and the list
        // shows the order of sectors crossed.
        if (seen.empty() || seen.back() != built.currentMulti) seen.push_back(built.currentMulti);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2, 3, 4, 5})) << "one swing over the dial and back";
    EXPECT_EQ(built.txtGet->text(), "GET X" + std::to_string(built.currentMulti));
    EXPECT_EQ(built.txtValue->text(), std::to_string(GenoSprint::kOfferBaseCoins * built.currentMulti));
    AdScript::free = true;
    // Copied before the press, so the payout is compared with the multiplier shown at that moment.
    const int multi = built.currentMulti;
    built.Click();
    EXPECT_EQ(Values::money, GenoSprint::kOfferBaseCoins * multi);
}

// The needle turns about its hub; every dial number lies wholly beyond its tip, so it never covers one.
TEST_F(RewardOfferTest, TheNeedleEndsShortOfEveryNumberOnTheDial) {
    GameObject& panel = engine::RectTransform::CreateObject("WinPanel 3").gameObject();
    GenoSprint::BuildRewardOffer(panel);
    engine::Transform* needle = panel.transform().Find("RewardOffer")->Find("Needle");
    ASSERT_NE(needle, nullptr);
    const auto tip = engine::RectTransform::Of(needle->gameObject()).GetWorldCorners();
    const engine::Vector3 hub = needle->position();
    // Distance from the hub to the farther of the two corners at the tip. Turning about the hub
    // doesn't change it, so one pose covers the whole swing.
    const float reach = std::fmax((tip[0] - hub).magnitude(), (tip[1] - hub).magnitude());
    int numbers = 0;
    for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject().name() != "Multiplier") continue;
        ++numbers;
        // Corners 0 and 2 are opposite, so clamping the hub between them gives the nearest point:
        // with the hub at x 0 and a box from 3 to 5, x becomes 3.
        const auto box = text->rectTransform()->GetWorldCorners();
        // The box's nearest point to the hub.
        const engine::Vector3 nearest{std::fmin(std::fmax(hub.x, box[0].x), box[2].x),
                                      std::fmin(std::fmax(hub.y, box[0].y), box[2].y), hub.z};
        EXPECT_GT((nearest - hub).magnitude(), reach) << text->text();
    }
    // Guards against a loop that matched no text and so compared nothing; one number is expected
    // for each multiplier from 2 to 5.
    EXPECT_EQ(numbers, 4);
}

}  // namespace
