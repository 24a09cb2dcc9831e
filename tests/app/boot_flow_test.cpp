// The real start of the game, headless: the boot scene fades in, the save is loaded, the consent dialog is
// answered, the game scene loads in the background and takes over behind the fade, and the menu opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "app/SaveNotice.h"
#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/boot/LoadScript.h"
#include "core/save/NrbfWriter.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/screens/CanvasChecker.h"
#include "core/session/GameScript.h"
#include "core/session/SessionHooks.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/core/save/SaveTestSupport.h"
#include "uikit/Buttons.h"

using namespace StandardAssets;

namespace {

// One run of the game from process start until the menu is open, with a journal of what happened when.
class GameProcess {
public:
    explicit GameProcess(const std::string& dataFolder) {
        GenoSprint::ResetProcess();
        engine::Application::SetPersistentDataPath(dataFolder);
        GenoSprint::StartGame(engine, sdk, {});
        Note("boot scene");
        gateAtStart = LoadScript::maxOperation;
    }
    ~GameProcess() { GenoSprint::ResetProcess(); }

    double now() const { return engine::Time::unscaledTimeAsDouble(); }

    // Steps one frame and writes down every change the player would notice.
    void Step() {
        host.RunFrames(1);
        const int scene = engine::SceneManager::activeSceneIndex();
        if (scene == GenoSprint::kBootScene && !fadedIn && Fade::scr && !Fade::scr->animate) {
            fadedIn = true;
            gateAfterFadeIn = LoadScript::maxOperation;
            Note("boot faded in");
        }
        while (dialogsSeen < sdk.dialog.shown().size()) {
            ++dialogsSeen;
            Note("dialog shown");
        }
        if (!loading && LoadScript::loadProgress > 0.0f) {
            loading = true;
            Note("game scene loading");
        }
        if (!barFull && LoadScript::loadProgress >= 1.0f) {
            barFull = true;
            Note("loaded");
        }
        if (scene == GenoSprint::kGameScene && switchedAt < 0.0) {
            switchedAt = now();
            Note("game scene active");
        }
        if (scene == GenoSprint::kGameScene && !menuOpen && CanvasChecker::scr && CanvasChecker::scr->menu &&
            CanvasChecker::scr->menu->activeSelf() && CanvasChecker::scr->game &&
            !CanvasChecker::scr->game->activeSelf()) {
            menuOpen = true;
            Note("menu open");
        }
    }
    void RunUntil(double seconds) {
        while (now() < seconds - 1e-6) Step();
    }
    bool RunUntilMenu(double limitSeconds) {
        while (!menuOpen && now() < limitSeconds) Step();
        return menuOpen;
    }
    void Answer(engine::DialogAnswer answer, const char* what) {
        ASSERT_TRUE(sdk.dialog.Answer(answer)) << what;
        Note(what);
    }
    void Note(const std::string& what) { journal.push_back(what); }

    engine::Engine engine;
    engine::HeadlessSdks sdk{engine};
    engine::HeadlessHost host{engine};
    std::vector<std::string> journal;
    std::size_t dialogsSeen = 0;
    bool fadedIn = false;
    bool loading = false;
    bool barFull = false;
    bool menuOpen = false;
    double switchedAt = -1.0;
    int gateAtStart = 0;
    int gateAfterFadeIn = 0;
};

StandardAssets::Data SavedData() {
    StandardAssets::Data data;
    StandardAssets::Nrbf::DecodeError error;
    EXPECT_TRUE(DecodeData(SaveTest::ReadBytes(SaveFile::Path()), data, error)) << error.Describe();
    return data;
}

TEST(BootFlow, FirstLaunchAsksForConsentThenOpensTheMenuAndASecondLaunchDoesNot) {
    SaveTest::TempFolder folder;
    {
        GameProcess game(folder.path());
        // Boot fade (+1) and the open dialog (+1); the boot step itself has let go.
        EXPECT_EQ(game.gateAtStart, 2);
        EXPECT_EQ(Values::privacyPolicyAccepted, false) << "no save yet: the defaults";
        EXPECT_EQ(SavedData(), Data{}) << "the boot step writes the defaults";

        game.RunUntil(0.4);
        EXPECT_EQ(game.gateAfterFadeIn, 1) << "only the dialog holds the gate";
        game.Answer(engine::DialogAnswer::Dismiss, "dialog dismissed");
        game.RunUntil(1.5);
        EXPECT_EQ(LoadScript::loadProgress, 1.0f) << "the bar is full while the dialog waits";
        EXPECT_EQ(engine::SceneManager::activeSceneIndex(), GenoSprint::kBootScene);
        EXPECT_EQ(LoadScript::maxOperation, 1);
        game.Answer(engine::DialogAnswer::Positive, "dialog accepted");
        EXPECT_TRUE(SavedData().privacyPolicyAccepted) << "saved at the press";
        // The platform reports a dismissal after the press as well; the extra lowering keeps the gate open.
        EXPECT_EQ(LoadScript::maxOperation, -1);
        ASSERT_TRUE(game.RunUntilMenu(5.0)) << "journal ends at: " << game.journal.back();

        const std::vector<std::string> expected{
            "boot scene",         "dialog shown", "boot faded in",   "dialog dismissed",  "dialog shown",
            "game scene loading", "loaded",       "dialog accepted", "game scene active", "menu open"};
        EXPECT_EQ(game.journal, expected);
        EXPECT_GE(game.switchedAt, 0.5);
        EXPECT_LE(LoadScript::maxOperation, 0);
        EXPECT_EQ(game.sdk.dialog.shown().size(), 2u);
        EXPECT_EQ(Fade::scr->gameObject().scene().buildIndex(), GenoSprint::kGameScene);
        game.RunUntil(game.now() + 0.5);
        EXPECT_FALSE(Fade::scr->animate) << "the game scene has faded in";
        EXPECT_EQ(Fade::scr->alpha, 0.0f);
    }
    Data expectedFile;
    expectedFile.privacyPolicyAccepted = true;
    // The game scene's unlock progress owns the carousel's two free DNAs from the first start, saved at once,
    // with the bar's target (the third container's DNA, the list's first item) and the no-item entry as its
    // starting point.
    expectedFile.haveItems = {"DinoFoot", "DinoFly"};
    expectedFile.saveNextID = 1;
    expectedFile.savePreID = 0;
    EXPECT_EQ(SavedData(), expectedFile);
    {
        GameProcess game(folder.path());
        EXPECT_TRUE(Values::privacyPolicyAccepted) << "the save was loaded";
        EXPECT_EQ(game.gateAtStart, 1) << "only the boot fade holds the gate";
        ASSERT_TRUE(game.RunUntilMenu(5.0));
        EXPECT_EQ(game.sdk.dialog.shown().size(), 0u);
        EXPECT_EQ(game.journal, (std::vector<std::string>{"boot scene", "boot faded in", "game scene loading",
                                                          "loaded", "game scene active", "menu open"}));
        EXPECT_GE(game.switchedAt, 0.5);
        EXPECT_LT(game.switchedAt, 1.5) << "no wait beyond the load and the fade";
    }
}

TEST(BootFlow, AnotherLevelReloadsTheGameSceneBehindTheFade) {
    SaveTest::TempFolder folder;
    GameProcess game(folder.path());
    game.Answer(engine::DialogAnswer::Positive, "accepted");
    ASSERT_TRUE(game.RunUntilMenu(5.0));
    SA::StartGame();
    SA::End(true, 0.0f);
    game.Step();
    EXPECT_EQ(Values::currentLevel, 1);
    engine::Ref<engine::GameObject> flow(engine::GameObject::Find("GameScript"));
    ASSERT_TRUE(flow);
    game.menuOpen = false;
    engine::GameObject* panelWin = engine::GameObject::Find("WinPanel");
    ASSERT_NE(panelWin, nullptr);
    EXPECT_TRUE(panelWin->activeInHierarchy());
    // The unlock bar fills; the first won level brings the first DNA, and the panel's way on shows.
    for (int i = 0; i < 70; ++i) game.Step();
    engine::Transform* collect = panelWin->transform().Find("Continue");
    ASSERT_TRUE(collect && collect->gameObject().activeInHierarchy());
    collect->gameObject().GetComponent<StandardAssets::ButtonClick>()->Click();
    ASSERT_TRUE(game.RunUntilMenu(game.now() + 3.0));
    EXPECT_FALSE(flow) << "the old scene is gone";
    EXPECT_NE(engine::GameObject::Find("GameScript"), nullptr);
    EXPECT_EQ(SavedData().currentLevel, 1);
}

// A save the game cannot read is told to the player in the game scene, over the menu: what happened, where
// the old file is kept and that a new game starts. The button closes it for the rest of the process.
struct UnreadableSave {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* what;
};

class BootWithUnreadableSave : public testing::TestWithParam<UnreadableSave> {};

TEST_P(BootWithUnreadableSave, TellsThePlayerInTheGameSceneUntilTheButtonIsPressed) {
    SaveTest::TempFolder folder;
    SaveTest::WriteBytes(folder / "data.dat", GetParam().bytes);
    GameProcess game(folder.path());
    game.Answer(engine::DialogAnswer::Positive, "accepted");
    ASSERT_TRUE(game.RunUntilMenu(5.0));
    engine::GameObject* canvas = engine::GameObject::Find("NoticeCanvas");
    ASSERT_NE(canvas, nullptr) << "no notice in the game scene";
    engine::Transform* message = canvas->transform().Find("Dialog/Panel/Message");
    ASSERT_NE(message, nullptr);
    const std::string text = message->gameObject().GetComponent<engine::Text>()->text();
    EXPECT_NE(text.find(GetParam().what), std::string::npos) << text;
    EXPECT_NE(text.find("kept as data.dat.unreadable in\n" + folder.path()), std::string::npos) << text;
    EXPECT_NE(text.find("A new game starts now."), std::string::npos) << text;
    EXPECT_EQ(SaveTest::ReadBytes(folder / "data.dat.unreadable"), GetParam().bytes)
        << "the old file is kept";

    engine::Transform* button = canvas->transform().Find("Dialog/Panel/Close");
    ASSERT_NE(button, nullptr);
    button->gameObject().GetComponent<StandardAssets::ButtonClick>()->Click();
    game.Step();
    EXPECT_FALSE(canvas->transform().Find("Dialog")->gameObject().activeInHierarchy());
    SA::StartGame();
    SA::End(false, 0.0f);
    StandardAssets::GameScript::scr->Option(0.0f);
    game.menuOpen = false;
    ASSERT_TRUE(game.RunUntilMenu(game.now() + 3.0));
    EXPECT_EQ(engine::GameObject::Find("NoticeCanvas"), nullptr) << "told once";
}

std::vector<UnreadableSave> UnreadableSaves() {
    StandardAssets::Nrbf::NrbfWriter newer;
    newer.Header(1, -1, 2, 0);
    newer.MessageEnd();
    return {
        {"Damaged", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}, "is damaged and could not be read"},
        {"FromANewerVersion", newer.bytes(), "is from a newer version and cannot be read here"}};
}

// Where the player cannot open the data folder (a browser page's storage), the notice says the old file is
// kept without naming a place the player cannot reach.
TEST(SaveNoticeText, NamesTheKeptFileOnlyWhereThePlayerCanOpenTheFolder) {
    const StandardAssets::SaveNotice notice{false, "/data/data.dat.unreadable"};
    EXPECT_NE(GenoSprint::SaveNoticeText(notice, true).message.find("kept as data.dat.unreadable in\n/data"),
              std::string::npos);
    const std::string hidden = GenoSprint::SaveNoticeText(notice, false).message;
    EXPECT_NE(hidden.find("The old file is kept."), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("/data"), std::string::npos) << hidden;
}

INSTANTIATE_TEST_SUITE_P(Files, BootWithUnreadableSave, testing::ValuesIn(UnreadableSaves()),
                         [](const auto& file) { return std::string(file.param.name); });

}  // namespace
