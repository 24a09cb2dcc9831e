// The level events: names, keys in order, value types, the debug log, the logEvents switch and the
// analytics level timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigOverride.h"
#include "monetization/GameManager.h"
#include "monetization/Monetization.h"
#include "monetization/SessionEvents.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "race/LevelSpawnManager.h"
#include "race/RaceScene.h"
#include "tests/monetization/MonetizationTestSupport.h"
#include "tests/support/CaseNames.h"

using namespace StandardAssets;
using engine::ParameterMap;
using engine::ParameterValueType;
using GenoSprint::GameManager;
using GenoSprint::LevelSpawnManager;

namespace {

// Checks what the three analytics services receive for level starts, level ends and session
// events. The tests set the level counters, fire the SA hooks or call EventScript and
// SendSessionEvents directly, and then read the events the headless SDKs recorded. Rendered text
// proves names, order and values, while key and type pairs catch a value sent as the wrong type. A
// level end also leaves its result in EventScript::s, which the next interstitial request uses as
// its placement.
struct KeyType {
    std::string key;
    ParameterValueType type;
    friend bool operator==(const KeyType&, const KeyType&) = default;
};

// Keeps the map's order, so comparing two lists checks the order of the keys as well. Values are
// left out.
std::vector<KeyType> KeysAndTypes(const ParameterMap& map) {
    std::vector<KeyType> out;
    for (const auto& entry : map) out.push_back({entry.key, entry.type()});
    return out;
}

class LevelEventsTest : public MoneyTest::MonetizationFixture {
protected:
    LevelEventsTest() {
        GenoSprint::ConnectMonetization();
        GenoSprint::ConnectRace();
        spawner = &engine::GameObject::Create("Level").AddComponent<LevelSpawnManager>();
        GenoSprint::AddAnalytics();
        // One frame lets the new components start before a test fires a hook.
        host.RunFrames(1);
    }
    // Not owned: the game object belongs to the engine, and the pointer must not be used after
    // that object is destroyed.
    LevelSpawnManager* spawner = nullptr;
};

// The padding counts digits, not characters, so -3 becomes "-0003" with the sign in front of four
// digits.
TEST(LevelDigits, PaddedToFourDigitsAndLongerNumbersKeepAllTheirDigits) {
    struct Case {
        int level;
        const char* text;
    };
    // The first entry names Case so that the element type of the list can be deduced; the others
    // can then be plain braces.
    for (const Case c : {Case{0, "0000"},
                         {7, "0007"},
                         {42, "0042"},
                         {999, "0999"},
                         {1000, "1000"},
                         {9999, "9999"},
                         {12345, "12345"},
                         {-3, "-0003"}})
        EXPECT_EQ(EventScript::LevelDigits(c.level), c.text) << c.level;
}

TEST_F(LevelEventsTest, LevelStartSendsMapAToDeviceAnalyticsThenSocialAndTheProgressionStart) {
    // The counters are zero-based and the events one-based: level 6 is sent as 7. The start also
    // raises allLevels from 11 to 12 and sends the raised value.
    Values::currentLevel = 6;
    Values::allLevels = 11;
    spawner->SetValues();
    spawner->SpawnLevel();
    SA::Hooks::levelStart();

    // level_random is a string holding "False", not a bool, which the rendered text alone could
    // not show.
    const std::vector<KeyType> mapA{
        {"level_number", ParameterValueType::Int32},  {"level_name", ParameterValueType::Int32},
        {"level_count", ParameterValueType::Int32},   {"level_loop", ParameterValueType::Int32},
        {"level_random", ParameterValueType::String}, {"level_type", ParameterValueType::String}};
    ASSERT_EQ(sdk.deviceAnalytics.events().size(), 1u);
    EXPECT_EQ(KeysAndTypes(sdk.deviceAnalytics.events()[0].parameters), mapA);
    EXPECT_EQ(DeviceEvents(),
              (std::vector<std::string>{
                  "levelStart:level_number=7,level_name=1,level_count=12,level_loop=7,level_random=False,"
                  "level_type=normal"}));
    EXPECT_EQ(SocialEvents(), DeviceEvents());
    EXPECT_EQ(sdk.deviceAnalytics.sends(), 1);
    EXPECT_EQ(GameAnalyticsEvents(), std::vector<std::string>{"start levelStart_0007"});
    EXPECT_EQ(Values::allLevels, 12);
    EXPECT_EQ(sdk.deviceAnalytics.events()[0].at.frame, sdk.social.events()[0].at.frame);
}

TEST_F(LevelEventsTest, LevelEndSendsMapBWithTheRealTimeSpentInPlay) {
    Values::allLevels = 3;
    spawner->SetValues();
    SA::Hooks::levelStart();
    // The start sent its own events; clearing them leaves just those of the level end for the
    // checks below.
    sdk.social.ClearEvents();
    sdk.deviceAnalytics.ClearEvents();
    sdk.gameAnalytics.ClearEvents();

    // The lab phase does not count; slowed game time does not shorten the real time in play.
    host.RunSeconds(2.0f);
    SA::Hide::isGame = true;
    engine::Time::SetTimeScale(0.25f);
    // 3.5 s of real time in play are sent as 3, cut off rather than rounded. Counting the 2 s
    // before play would give 5, and scaled game time, 0.875 s, would give 0.
    host.RunSeconds(3.5f);
    SA::Hide::isGame = false;
    SA::Hooks::levelEnd(false);

    const std::vector<KeyType> mapB{
        {"level_number", ParameterValueType::Int32},  {"level_name", ParameterValueType::Int32},
        {"level_count", ParameterValueType::Int32},   {"level_loop", ParameterValueType::Int32},
        {"result", ParameterValueType::String},       {"continue", ParameterValueType::Int32},
        {"level_random", ParameterValueType::String}, {"level_type", ParameterValueType::String},
        {"progress", ParameterValueType::Int32},      {"time", ParameterValueType::Int32}};
    ASSERT_EQ(sdk.deviceAnalytics.events().size(), 1u);
    EXPECT_EQ(KeysAndTypes(sdk.deviceAnalytics.events()[0].parameters), mapB);
    // level_count is 4 because the start raised it from 3; the end does not raise it again.
    EXPECT_EQ(SocialEvents(),
              (std::vector<std::string>{
                  "levelFinish:level_number=1,level_name=1,level_count=4,level_loop=1,result=lose,"
                  "continue=0,level_random=False,level_type=normal,progress=100,time=3"}));
    EXPECT_EQ(GameAnalyticsEvents(), std::vector<std::string>{"fail levelFail_0001"});
    EXPECT_EQ(EventScript::s, "lose");
    EXPECT_FALSE(EventScript::eventScript->_startCountLevelTime);
}

TEST_F(LevelEventsTest, AWonLevelCompletesItsProgression) {
    Values::currentLevel = 12344;
    spawner->SetValues();
    SA::Hooks::levelStart();
    SA::Hooks::levelEnd(true);
    EXPECT_EQ(GameAnalyticsEvents(),
              (std::vector<std::string>{"start levelStart_12345", "complete levelComplete_12345"}));
    EXPECT_EQ(EventScript::s, "win");
}

TEST_F(LevelEventsTest, TheLoopCountsPassesThroughTheListAfterTheTutorials) {
    spawner->levelCount = 5;
    spawner->tutorialLevels = {1, 2};
    // Eight levels after the tutorials make two full passes of three, so this is pass 3. The
    // remainder of 2 picks the third of the entries 3, 4 and 5, hence level_name 5.
    Values::currentLevel = 10;  // (10 - 2) / 3 entries left
    spawner->SetValues();
    spawner->SpawnLevel();
    SA::Hooks::levelStart();
    // std::get throws when the value holds another type, so this line checks the type too.
    EXPECT_EQ(std::get<std::int32_t>(*sdk.social.events()[0].parameters.Find("level_loop")), 3);
    EXPECT_EQ(std::get<std::int32_t>(*sdk.social.events()[0].parameters.Find("level_name")), 5);
}

struct ResultCase {
    const char* result;
    // False for the lost outcomes, whose log line has just the event name; the event that is sent
    // carries all parameters either way.
    bool loggedWithParameters;
};

class LevelEndResultTest : public LevelEventsTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(LevelEndResultTest, TrueAndWinCountAsCompletedAndBothOutcomesAreOneEvent) {
    engine::LogCapture log;
    ParameterMap infos;
    // The caller's parameters come first and LevelEnd adds the time behind them. It is 0 here
    // because no play time has been counted.
    infos.Set("level_number", std::int32_t{4}).Set("result", GetParam().result);
    EventScript::LevelEnd(infos);
    const std::string expected =
        GetParam().loggedWithParameters
            ? std::string("level_finish\nlevel_number = 4\nresult = ") + GetParam().result + "\ntime = 0\n"
            : "level_finish\n";
    ASSERT_FALSE(log.lines().empty());
    EXPECT_EQ(log.lines()[0].text, expected);
    EXPECT_EQ(SocialEvents(), (std::vector<std::string>{std::string("levelFinish:level_number=4,result=") +
                                                        GetParam().result + ",time=0"}));
    // The result is kept as it was passed in: "True" is not turned into "win".
    EXPECT_EQ(EventScript::s, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Results, LevelEndResultTest,
                         ::testing::Values(ResultCase{"win", true}, ResultCase{"True", true},
                                           ResultCase{"lose", false}, ResultCase{"False", false}),
                         [](const ::testing::TestParamInfo<ResultCase>& p) {
                             return CaseNames::Word(p.param.result);
                         });

TEST_F(LevelEventsTest, DebugLogListsEveryParameterInMapOrderAndNothingWhenSwitchedOff) {
    ParameterMap infos;
    // The keys are deliberately out of alphabetical order, so a sorted listing would fail. An
    // optional without a value is listed with nothing behind the equals sign.
    infos.Set("b", std::int32_t{2})
        .Set("a", 0.5f)
        .Set("flag", true)
        .Set("maybe", std::optional<bool>{})
        .Set("s", "x");
    EXPECT_EQ(EventScript::DebugText("evt", infos), "evt\nb = 2\na = 0.5\nflag = True\nmaybe = \ns = x\n");
    EXPECT_EQ(EventScript::DebugText("evt", {}), "evt\n");

    engine::LogCapture log;
    // An event without parameters is logged but not sent to the social SDK.
    EventScript::CustomEvent("only_logged");
    EXPECT_TRUE(sdk.social.events().empty());
    // Silences the log, not the sending: the next event still reaches the services while the log
    // stays at one line.
    EventScript::debug_ = false;
    EventScript::CustomEvent("sent", infos);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "only_logged\n");
    EXPECT_EQ(SocialEvents().size(), 1u);
    EXPECT_EQ(GameAnalyticsEvents(), std::vector<std::string>{"sent:b=2,a=0.5,flag=True,maybe=,s=x"});
}

struct FinishCase {
    // Three states: won, lost, or no outcome stored yet.
    std::optional<bool> outcome;
    const char* completedText;
};

class LevelFinishEventsTest : public LevelEventsTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(LevelFinishEventsTest, LevelDataCarriesTheStoredOutcomeOrNoValue) {
    Values::currentLevel = 2;
    spawner->SetValues();
    Values::neededTime = 12.5f;
    Values::levelCompleted = GetParam().outcome;
    SendSessionEvents(SA::EventType::LevelFinish, 0);
    ASSERT_EQ(sdk.social.events().size(), 2u);
    EXPECT_EQ(SocialEvents(),
              (std::vector<std::string>{
                  "LevelCompleted:level=3",
                  std::string("LevelData:level=3,neededtime=12.5,completed=") + GetParam().completedText}));
    const engine::AnalyticsEvent& data = sdk.social.events()[1];
    // The type stays OptionalBool in all three cases, so an outcome that was never stored remains
    // distinct from a lost level.
    EXPECT_EQ(data.parameters.entries()[2].type(), ParameterValueType::OptionalBool);
    EXPECT_EQ(data.parameters.entries()[1].type(), ParameterValueType::Float);
    // LevelData carries a value to sum and LevelCompleted does not. Neither event goes to device
    // analytics.
    EXPECT_EQ(data.valueToSum, 1.0f);
    EXPECT_FALSE(sdk.social.events()[0].valueToSum.has_value());
    EXPECT_TRUE(sdk.deviceAnalytics.events().empty());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LevelFinishEventsTest,
                         ::testing::Values(FinishCase{true, "True"}, FinishCase{false, "False"},
                                           FinishCase{std::nullopt, ""}),
                         [](const ::testing::TestParamInfo<FinishCase>& p) {
                             // Tests whether an outcome is present, not whether it is true, so the
                             // lost case still gets its own name. Test names may not be empty,
                             // hence the fixed word for the case without one.
                             return p.param.outcome ? CaseNames::Word(p.param.completedText)
                                                    : std::string("NoValue");
                         });

TEST_F(LevelEventsTest, WithLogEventsOffOnlyTheFinishAndFirstStartEventsAreHeldBack) {
    ConfigOverride off(Config::Settings.logEvents, false);
    engine::LogCapture log;
    SendSessionEvents(SA::EventType::FirstTimeStart, 0);
    SendSessionEvents(SA::EventType::LevelFinish, 0);
    EXPECT_TRUE(sdk.social.events().empty());
    // One error for each of the two events held back, so the missing events can be traced in the
    // log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Events sind ausgeschaltet. In Config.Settings logEvents true setzen."));

    // The hooks do not look at logEvents: start and end both go out while it is off.
    SA::Hooks::levelStart();
    SA::Hooks::levelEnd(true);
    EXPECT_EQ(SocialEvents().size(), 2u);
    EXPECT_EQ(GameAnalyticsEvents().size(), 2u);
}

TEST_F(LevelEventsTest, FirstStartIsOneSocialEventWithoutParameters) {
    SendSessionEvents(SA::EventType::FirstTimeStart, 0);
    ASSERT_EQ(SocialEvents(), std::vector<std::string>{"FIRST"});
    EXPECT_FALSE(sdk.social.events()[0].valueToSum.has_value());
}

TEST_F(LevelEventsTest, ASecondRouterDisablesItselfAndTheFirstKeepsTheTimer) {
    EventScript* first = EventScript::eventScript.get();
    // Checked without running a frame, so the second component has to step back while it is being
    // added.
    auto& second = engine::GameObject::Create("Analytics 2").AddComponent<EventScript>();
    EXPECT_EQ(EventScript::eventScript.get(), first);
    EXPECT_FALSE(second.enabled());
}

TEST_F(LevelEventsTest, WithoutALevelLoaderTheLevelCounterServes) {
    engine::GameObject::Destroy(spawner->gameObject());
    // The destruction takes effect as the frame runs; the hook must find no level loader
    // afterwards.
    host.RunFrames(1);
    Values::currentLevel = 4;
    SA::Hooks::levelStart();
    const ParameterMap& infos = sdk.social.events().at(0).parameters;
    // The number still comes from the level counter, 4 + 1. Name and loop need the loader's list
    // and fall back to 0 and 1.
    EXPECT_EQ(std::get<std::int32_t>(*infos.Find("level_number")), 5);
    EXPECT_EQ(std::get<std::int32_t>(*infos.Find("level_name")), 0);
    EXPECT_EQ(std::get<std::int32_t>(*infos.Find("level_loop")), 1);
}

TEST_F(LevelEventsTest, NextSceneRequestsAnInterstitialWithTheLastResultAsPlacement) {
    // No controller and no ad: the request reports "not_available" once the cooldown has passed.
    AdScript::interTimerReady = true;
    // Past the first level, whose gate would skip the request without an event.
    Values::currentLevel = 3;
    // An earlier request, before a result exists; its event is cleared below. As no ad was shown,
    // no new cooldown starts, and the later request can report again.
    EventScript::NextScene();
    SA::Hooks::levelStart();
    SA::Hooks::levelEnd(false);
    sdk.social.ClearEvents();
    SA::Hooks::nextScene();
    ASSERT_EQ(sdk.social.events().size(), 1u);
    EXPECT_EQ(SocialEvents()[0],
              "video_ads_available:ad_type=interstitial,placement=lose,result=not_available,connection=True");
}

TEST_F(LevelEventsTest, BeforeAnyLevelEndTheInterstitialNamesNoPlacement) {
    AdScript::interTimerReady = true;
    Values::currentLevel = 3;
    engine::LogCapture log;
    // No level has ended yet, so there is no result to name: the placement key is still sent, with
    // nothing behind it.
    EventScript::NextScene();
    EXPECT_TRUE(log.Contains("SA: Next Scene"));
    EXPECT_EQ(
        SocialEvents(),
        std::vector<std::string>{
            "video_ads_available:ad_type=interstitial,placement=,result=not_available,connection=True"});
}

}  // namespace
