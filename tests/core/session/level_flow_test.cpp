// The level flow: start, end with its real-time wait, the result panels, the level counter and the reload
// of the scene behind the fade.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/config/ConfigOverride.h"
#include "tests/core/session/LevelFlowScene.h"

using namespace StandardAssets;
using SessionTest::LevelFlowScene;

namespace {

// Loads the level scene and lets the opening fade finish, so each test starts from a resting
// screen. Hooks append to calls, which turns the order of events into something a test can
// compare.
class LevelFlowTest : public SessionTest::SessionFixture {
protected:
    LevelFlowTest() {
        LevelFlowScene::Register();
        engine.LoadSceneNow(LevelFlowScene::kIndex);
        RunUntilFadeRests();
    }
    std::vector<std::string> calls;
};

TEST_F(LevelFlowTest, StartGameOpensTheGameScreenAndActivatesOnlyTheConfiguredVariant) {
    ConfigOverride version(Config::DesignSettings.version, Version::Viper);
    // The hook records the play flag as it finds it, which shows that StartGame sets the flag
    // before calling levelStart. Comparing the whole vector also shows that the hook runs once.
    SA::Hooks::levelStart = [&] { calls.push_back(SA::IsGame() ? "levelStart in play" : "levelStart"); };
    SA::StartGame();
    EXPECT_TRUE(LevelFlowScene::Active("GameCanvas"));
    EXPECT_FALSE(LevelFlowScene::Active("MenuCanvas"));
    EXPECT_TRUE(LevelFlowScene::Active("Viper"));
    for (const char* other : {"Amur", "Koala", "Cat"}) EXPECT_FALSE(LevelFlowScene::Active(other)) << other;
    EXPECT_EQ(GameScript::scr->currentVersion.version.get(), engine::GameObject::Find("Viper"));
    EXPECT_EQ(calls, std::vector<std::string>{"levelStart in play"});
}

TEST_F(LevelFlowTest, FirstTimeStartEventOnlyAtTheFirstStartOfAnInstallation) {
    int firstStarts = 0;
    SA::Hooks::sendEvents = [&](SA::EventType type, int) {
        // The comparison adds 1 or 0, so other event types leave the count alone.
        firstStarts += type == SA::EventType::FirstTimeStart;
    };
    SA::StartGame();
    SA::StartGame();
    EXPECT_EQ(firstStarts, 1);
    EXPECT_FALSE(Values::firstStart);
    // Must come before the reset, so that Load has the cleared flag to read back.
    SA::Hide::Save();
    // A later process loads the cleared flag and sends nothing.
    Values::ResetToDefaults();
    SA::Hide::Load();
    SA::StartGame();
    EXPECT_EQ(firstStarts, 1);
}

TEST_F(LevelFlowTest, EndStoresTheOutcomeBetweenTheLevelEndAndTheFinishEvents) {
    SA::StartGame();
    // Set after StartGame, so the events of the start are not recorded. The expected text has no
    // "in play": the play flag is already down when levelEnd runs, while the outcome is still
    // unset. LevelFinish then sees the outcome but still carries level 0, as the level is raised
    // later.
    SA::Hooks::levelEnd = [&](bool win) {
        // Tests whether the optional holds a value, not whether the level was won; the comparison
        // with true further down does ask for a win.
        calls.push_back(std::string("levelEnd ") + (win ? "win" : "lose") + (SA::IsGame() ? " in play" : "") +
                        (Values::levelCompleted ? " decided" : " undecided"));
    };
    SA::Hooks::sendEvents = [&](SA::EventType type, int level) {
        calls.push_back(std::string(type == SA::EventType::LevelFinish ? "LevelFinish " : "other ") +
                        std::to_string(level) + (Values::levelCompleted == true ? " won" : ""));
    };
    SA::End(true, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"levelEnd win undecided", "LevelFinish 0 won"}));
}

TEST_F(LevelFlowTest, WonLevelRaisesTheLevelOnceSavesItAndShowsTheWinPanelOneFrameLater) {
    std::vector<int> fills;
    SA::Hooks::startFill = [&](int level) { fills.push_back(level); };
    SA::StartGame();
    // Even a wait of 0 does not finish inside the call: panel and level are unchanged until a
    // frame has run.
    SA::End(true, 0.0f);
    EXPECT_FALSE(LevelFlowScene::Active("AmurWin")) << "never in the frame of End";
    EXPECT_EQ(Values::currentLevel, 0);
    host.RunFrames(1);
    EXPECT_TRUE(LevelFlowScene::Active("AmurWin"));
    EXPECT_FALSE(LevelFlowScene::Active("AmurLose"));
    EXPECT_FALSE(LevelFlowScene::Active("LevelCanvas"));
    // Further frames give a repeated raise the chance to show. The level must still be 1, and
    // startFill must have run once, with the raised level and not the finished one.
    host.RunFrames(10);
    EXPECT_EQ(Values::currentLevel, 1);
    EXPECT_EQ(fills, std::vector<int>{1});
    EXPECT_EQ(SavedData().currentLevel, 1);
}

TEST_F(LevelFlowTest, TheEndOfLevelWaitRunsInRealTimeEvenWhilePaused) {
    SA::StartGame();
    // Stops scaled time, so only a wait in real time can end. The checks at 0.45 s and 0.55 s lie
    // on either side of the 0.5 s asked for.
    engine::Time::SetTimeScale(0.0f);
    SA::End(false, 0.5f);
    host.RunSeconds(0.45f);
    EXPECT_FALSE(LevelFlowScene::Active("AmurLose"));
    host.RunSeconds(0.1f);
    EXPECT_TRUE(LevelFlowScene::Active("AmurLose"));
    EXPECT_FALSE(LevelFlowScene::Active("AmurWin"));
    EXPECT_EQ(Values::currentLevel, 0);
    EXPECT_FALSE(SaveFileExists()) << "a lost level saves nothing";
}

TEST_F(LevelFlowTest, AnUndecidedLevelShowsNoPanelButHidesTheLevelCanvas) {
    SA::StartGame();
    // Goes past SA::End, which stores the outcome, so levelCompleted stays empty and neither panel
    // is chosen.
    GameScript::scr->End(0.0f);
    host.RunFrames(2);
    EXPECT_FALSE(LevelFlowScene::Active("AmurWin"));
    EXPECT_FALSE(LevelFlowScene::Active("AmurLose"));
    EXPECT_FALSE(LevelFlowScene::Active("LevelCanvas"));
    EXPECT_EQ(Values::currentLevel, 0);
}

TEST_F(LevelFlowTest, TheLevelTimerCountsUnscaledTimeOnlyInPlay) {
    host.RunSeconds(0.5f);
    EXPECT_EQ(Values::neededTime, 0.0f);
    SA::StartGame();
    // At a quarter of the speed one second would count as 0.25 if the timer used scaled time; the
    // expected 1.0 tells the two apart. The tolerance leaves room for whole frames.
    engine::Time::SetTimeScale(0.25f);
    host.RunSeconds(1.0f);
    EXPECT_NEAR(Values::neededTime, 1.0f, 0.02f);
    SA::End(true, 0.0f);
    const float atEnd = Values::neededTime;
    host.RunSeconds(0.5f);
    EXPECT_EQ(Values::neededTime, atEnd);
}

// The fill and the win give the level state values other than its defaults, so the reset after the
// reload can be seen. Only currentLevel is meant to be kept.
TEST_F(LevelFlowTest, OptionReloadsTheSceneBehindTheFadeAndResetsTheLevelState) {
    int nextScenes = 0;
    SA::Hooks::nextScene = [&] { ++nextScenes; };
    SA::StartGame();
    SA::SetFill(0.5f);
    SA::End(true, 0.0f);
    host.RunFrames(1);
    // Kept just to compare addresses: the reloaded scene has a GameScript of its own, so a changed
    // scr marks the reload. It must not be dereferenced afterwards.
    GameScript* before = GameScript::scr;
    GameScript::scr->Option(1.25f);
    host.RunSeconds(1.2f);
    EXPECT_EQ(Fade::scr->alpha, 0.0f) << "the fade waits for the option's delay";
    // Runs on from 1.2 s past the 1.25 s delay until the fade starts to darken; the next wait ends
    // once the scene has been replaced.
    host.RunUntil([] { return Fade::scr->alpha > 0.0f; }, 120);
    host.RunUntil([&] { return GameScript::scr != before; }, 120);
    EXPECT_EQ(nextScenes, 1);
    EXPECT_EQ(Values::neededTime, 0.0f);
    EXPECT_FALSE(Values::levelCompleted.has_value());
    EXPECT_EQ(Values::fillBar, 0.0f);
    EXPECT_EQ(Values::currentLevel, 1) << "the raised level survives the reload";
    EXPECT_TRUE(LevelFlowScene::Active("AmurWin") == false);
}

TEST_F(LevelFlowTest, AGivenActionReplacesTheRegisteredOnesTheDefaultActionDoesNot) {
    std::vector<std::string> ran;
    Fade::scr->completionEvent.Add([&] { ran.push_back("registered"); });
    SA::LoadScene(-1, [&] { ran.push_back("given"); });
    RunUntilFadeRests();
    EXPECT_EQ(ran, std::vector<std::string>{"given"});
    // The registered action is discarded, not kept for the next load, which is why it is added
    // again below.
    EXPECT_TRUE(Fade::scr->completionEvent.empty());

    ran.clear();
    SA::Hooks::nextScene = [&] { ran.push_back("nextScene"); };
    Fade::scr->completionEvent.Add([&] { ran.push_back("registered"); });
    // Without an action of its own the load runs the registered ones first and the nextScene hook
    // after them.
    SA::LoadScene(-1);
    RunUntilFadeRests();
    EXPECT_EQ(ran, (std::vector<std::string>{"registered", "nextScene"}));
}

// The level is counted from 0 inside and shown from 1, so 41 reads as 42. There is no fixture
// here, so the test resets the values itself.
TEST(LevelText, IsTheConfiguredNameABlankAndTheLevelShownFromOne) {
    Values::currentLevel = 0;
    EXPECT_EQ(SA::GetLevelText(), "LEVEL 1");
    Values::currentLevel = 41;
    EXPECT_EQ(SA::GetLevelText(), "LEVEL 42");
    ConfigOverride name(Config::GameSettings.EndPanel.levelName, std::string("STAGE"));
    EXPECT_EQ(SA::GetLevelText(), "STAGE 42");
    Values::ResetToDefaults();
}

// With an argument IsGame sets the flag and returns the new value; without one it only reads. The
// last calls leave the flag down.
TEST(LevelFacade, IsGameSetsAndReportsThePlayFlag) {
    EXPECT_TRUE(SA::IsGame(true));
    EXPECT_TRUE(SA::Hide::isGame);
    EXPECT_FALSE(SA::IsGame(false));
    EXPECT_FALSE(SA::IsGame());
}

// Only a bare engine exists, with no level scene loaded. End still stores the outcome and the
// calls leave a log line, so the values are reset at the end to keep the win out of later tests.
TEST(LevelFacade, OutsideTheGameSceneStartAndEndDoNotCrash) {
    engine::Engine engine;
    engine::LogCapture log;
    SA::StartGame();
    SA::End(true, 0.0f);
    EXPECT_FALSE(SA::IsGame());
    EXPECT_EQ(Values::levelCompleted, std::optional<bool>(true));
    EXPECT_TRUE(log.Contains("SA: "));
    Values::ResetToDefaults();
}

}  // namespace
