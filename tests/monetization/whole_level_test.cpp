// One whole level as the studio's tools see it: the events file of a session that plays a level, wins it,
// reloads the game scene behind an interstitial and starts the next level, compared with the expected file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/session/GameScript.h"
#include "monetization/Monetization.h"
#include "platform/object/GameObject.h"
#include "race/LevelSpawnManager.h"
#include "race/RaceScene.h"
#include "tests/monetization/MonetizationTestSupport.h"

using namespace StandardAssets;
using engine::GameObject;

namespace {

const std::string kExpected = std::string(GS_TEST_DATA_DIR) + "/monetization/whole_level.jsonl";

// Runs on each load of scene 1, so the reload after a win gets a new GameScript, new panels and a
// new level manager, as the first load did.
void BuildGameScene() {
    auto& flow = GameObject::Create("Flow").AddComponent<GameScript>();
    GameObject& version = GameObject::Create("Amur");
    flow.Amur = {&version, &GameObject::Create("AmurWin", &version.transform()),
                 &GameObject::Create("AmurLose", &version.transform())};
    flow.Amur.winPanel->SetActive(false);
    flow.Amur.losePanel->SetActive(false);
    auto& levels = GameObject::Create("Level").AddComponent<GenoSprint::LevelSpawnManager>();
    levels.levelCount = 5;
    levels.tutorialLevels = {1};
    GenoSprint::AddAnalytics();
}

class WholeLevelTest : public MoneyTest::MonetizationFixture {
protected:
    WholeLevelTest() {
        sdk.ads.settings().fillDelaySeconds = 1.0;
        sdk.ads.settings().adSeconds = 5.0;
        sdk.ads.settings().bannerRefreshSeconds = 0.0;
        // Both are connected before the first load, so they are in place when the scene builds its
        // objects.
        GenoSprint::ConnectMonetization();
        GenoSprint::ConnectRace();
        GameObject& boot = GameObject::Create("Boot");
        // Keeps the ad controller alive across the reload, so one interstitial cooldown and one
        // set of ads span both levels.
        GameObject::DontDestroyOnLoad(boot);
        AddAdController(boot);
        engine::SceneManager::Register(1, "Game", [](engine::Scene&) { BuildGameScene(); });
        engine.LoadSceneNow(1);
    }
};

TEST_F(WholeLevelTest, StartEndAndReloadGiveTheExpectedEventsFile) {
    host.RunSeconds(46.0f);  // the lab phase; the interstitial cooldown passes meanwhile
    SA::StartGame();
    host.RunSeconds(20.5f);
    SA::End(true, 0.0f);
    host.RunSeconds(1.0f);
    // The win has already moved the level on from 0 to 1; the reload below starts that next level.
    ASSERT_EQ(Values::currentLevel, 1);
    GameScript::scr->Option(0.0f);
    // The ad runs for 5 s, so 6 s covers it and leaves time for the scene behind it.
    host.RunSeconds(6.0f);  // the interstitial over the reloaded scene
    // Guards the second start: the reloaded scene must have put its own GameScript in place.
    ASSERT_NE(GameScript::scr, nullptr);
    SA::StartGame();
    host.RunFrames(1);

    const std::string actual = SaveTest::ReadText(AnalyticsEventLog::Path());
    // With this variable set, the run replaces the expected file with its own output and then
    // compares equal, so the difference has to be read before it is kept.
    if (std::getenv("GS_UPDATE_EXPECTED") != nullptr) SaveTest::WriteText(kExpected, actual);
    const std::string expected = SaveTest::ReadText(kExpected);
    // Saves the output of a failed run next to the binaries, where it can be compared with the
    // expected file line by line.
    if (actual != expected)
        SaveTest::WriteText(std::string(GS_BIN_DIR) + "/whole_level.actual.jsonl", actual);
    EXPECT_EQ(actual, expected) << "the events of this run are in " << GS_BIN_DIR
                                << "/whole_level.actual.jsonl";
}

TEST_F(WholeLevelTest, ANewProcessKeepsTheLastSessionsEventsBeside) {
    SA::StartGame();
    // Read before the log is closed, because the next event moves this file aside and starts a new
    // one.
    const std::string first = SaveTest::ReadText(AnalyticsEventLog::Path());
    ASSERT_FALSE(first.empty());
    AnalyticsEventLog::Close();  // as at a restart
    // The first event after Close opens the log again: the old content goes to the previous-file
    // name, and the new file holds the finish without the earlier start.
    SA::End(false, 0.0f);
    EXPECT_EQ(SaveTest::ReadText(folder / std::string(AnalyticsEventLog::kPreviousFileName)), first);
    const std::string second = SaveTest::ReadText(AnalyticsEventLog::Path());
    EXPECT_NE(second.find("\"levelFinish\""), std::string::npos);
    EXPECT_EQ(second.find("\"levelStart\""), std::string::npos);
}

// Something other than a plain file at the events file's name is never written through: a link that leads
// out of the data folder (to nothing, or to another file) and a pipe are removed with a warning, and the
// session's events go to a new file in the folder.
class EventsFileName : public WholeLevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EventsFileName, IsReplacedByANewFileInTheDataFolder) {
    const std::string kind = GetParam();
    SaveTest::TempFolder outside;
    const std::string path = AnalyticsEventLog::Path();
    AnalyticsEventLog::Close();  // as at a restart, with the name taken by something else
    std::filesystem::remove(path);
    if (kind == "LinkToAFile") SaveTest::WriteText(outside / "target.jsonl", "kept\n");
    const int made = kind == "Pipe" ? ::mkfifo(path.c_str(), 0644)
                                    : ::symlink((outside / "target.jsonl").c_str(), path.c_str());
    ASSERT_EQ(made, 0) << kind;
    engine::LogCapture log;
    SA::StartGame();
    AnalyticsEventLog::Close();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) << kind;
    EXPECT_NE(SaveTest::ReadText(path).find("\"levelStart\""), std::string::npos) << kind;
    if (kind == "LinkToAFile")
        EXPECT_EQ(SaveTest::ReadText(outside / "target.jsonl"), "kept\n");
    else
        EXPECT_FALSE(std::filesystem::exists(outside / "target.jsonl")) << kind;
    EXPECT_EQ(log.Contains("is not a plain events file"), kind != "LinkToAFile") << kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventsFileName, ::testing::Values("LinkToNothing", "LinkToAFile", "Pipe"),
                         [](const auto& kind) { return std::string(kind.param); });

}  // namespace
