// Development aids: the level-flow keys, the UI switch, the pause key and numbered screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ConfigOverride.h"
#include "core/screens/DeveloperOnly.h"
#include "core/screens/SA_Screenshots.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "tests/core/session/LevelFlowScene.h"

using namespace StandardAssets;
using engine::GameObject;
using SessionTest::LevelFlowScene;

namespace {

// Presses a key in the next frame and lets that frame and one more run.
void PressKey(engine::HeadlessHost& host, engine::ScriptedInput& input, const char* key) {
    // The key is only seen if the fixture has already handed this input to the host with SetInput.
    input.AddAtFrame(engine::Time::frameCount() + 1, engine::ScriptedInput::Kind::Key, {}, key);
    host.RunFrames(2);
}

// Calls the key handler every frame, as a development build would.
class KeyCaller : public engine::Behaviour {
public:
    // Goes through the static pointer, so a DeveloperOnly must exist before the first update; the
    // fixture adds it to the same object first.
    void Update() override { DeveloperOnly::scr->GamePhaseChanger(); }
};

// Runs the developer keys against the small level scene. The scene is registered before it is
// loaded, and the developer object is created after the load so that it joins the loaded scene.
class DeveloperKeysTest : public SessionTest::SessionFixture {
protected:
    DeveloperKeysTest() {
        LevelFlowScene::Register();
        engine.LoadSceneNow(LevelFlowScene::kIndex);
        GameObject& dev = GameObject::Create("Developer");
        dev.AddComponent<DeveloperOnly>();
        dev.AddComponent<KeyCaller>();
        host.SetInput(&input);
        // Lets the opening fade finish, so that a key press meets a scene at rest.
        RunUntilFadeRests();
    }
    void Press(const char* key) { PressKey(host, input, key); }
    engine::ScriptedInput input;
};

TEST_F(DeveloperKeysTest, KeysStartWinAndReloadTheLevel) {
    std::vector<std::string> calls;
    // Both hooks write to one list, so the comparison below checks their order as well as the
    // stage number: Y asks for stage 3, then X for the next stage.
    SA::Hooks::stages = [&](int n) { calls.push_back("stages " + std::to_string(n)); };
    SA::Hooks::activateNextStage = [&] { calls.push_back("next stage"); };
    engine::LogCapture log;
    Press("f");
    EXPECT_TRUE(SA::IsGame());
    Press("y");
    Press("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"stages 3", "next stage"}));
    EXPECT_TRUE(log.Contains("Y"));
    EXPECT_TRUE(log.Contains("X"));
    // The win ends the game phase, raises the level from 0 to 1 and shows the win panel of the
    // Amur variant, the design in force without an override.
    Press("g");
    EXPECT_FALSE(SA::IsGame());
    EXPECT_EQ(Values::currentLevel, 1);
    EXPECT_TRUE(LevelFlowScene::Active("AmurWin"));
    // This reference turns empty when its object is destroyed. It is taken before the reload,
    // because afterwards GameScript::scr could already name the new scene's object.
    engine::Ref<GameObject> flow(&GameScript::scr->gameObject());
    Press("j");
    host.RunUntil([&] { return !flow; }, 120);
    EXPECT_FALSE(flow) << "key J reloads the scene";
}

TEST_F(DeveloperKeysTest, KeyHLosesTheLevel) {
    Press("f");
    Press("h");
    EXPECT_TRUE(LevelFlowScene::Active("AmurLose"));
    // A loss leaves the level at 0, where a win would have made it 1.
    EXPECT_EQ(Values::currentLevel, 0);
}

TEST_F(DeveloperKeysTest, ALaterDeveloperObjectDisablesItself) {
    // The fixture has already made the first developer object, so this one finds the place taken.
    auto& second = GameObject::Create("Second").AddComponent<DeveloperOnly>();
    EXPECT_FALSE(second.enabled());
    EXPECT_NE(DeveloperOnly::scr, &second);
}

TEST_F(DeveloperKeysTest, CheckUIDisablesEveryImageAndTextOnlyWhenTheUIIsSwitchedOff) {
    auto& image = GameObject::Create("Image").AddComponent<engine::Image>();
    // The text sits under an inactive parent, so CheckUI has to reach components in hidden parts
    // of the scene too.
    GameObject& hidden = GameObject::Create("Hidden");
    auto& text = GameObject::Create("Text", &hidden.transform()).AddComponent<engine::Text>();
    hidden.SetActive(false);
    // With the UI setting at its default this call must change nothing; only the second call,
    // under the override, disables the components.
    DeveloperOnly::scr->CheckUI();
    EXPECT_TRUE(image.enabled());
    ConfigOverride off(Config::Developer.uiActive, false);
    DeveloperOnly::scr->CheckUI();
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(text.enabled());
}

class ScreenshotTest : public SessionTest::SessionFixture {
protected:
    ScreenshotTest() { host.SetInput(&input); }
    void Press(const char* key) { PressKey(host, input, key); }
    engine::ScriptedInput input;
};

TEST_F(ScreenshotTest, KeyFPausesAndResumesTheGameTime) {
    GameObject::Create("Screenshots").AddComponent<SA_Screenshots>();
    // The same key works in both directions: the first press sets the time scale to 0, the second
    // sets it back to 1.
    Press("f");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Press("f");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ScreenshotTest, OnlyTheFirstToolStaysAndItSurvivesSceneLoads) {
    // The scene builder makes a tool on every load, so the second load creates a duplicate while
    // the first tool is still alive.
    engine::SceneManager::Register(
        1, "Other", [](engine::Scene&) { GameObject::Create("Screenshots").AddComponent<SA_Screenshots>(); });
    engine.LoadSceneNow(1);
    engine.LoadSceneNow(1);
    // Gives the destruction of the duplicate a frame to take effect before the tools are counted.
    host.RunFrames(1);
    std::vector<SA_Screenshots*> tools;
    // Searches the persistent scene as well as the loaded one, since a tool that survives loads no
    // longer belongs to the scene that made it.
    for (GameObject* root : engine.persistentScene().GetRootGameObjects()) root->GetComponents(tools);
    for (GameObject* root : engine.activeScene().GetRootGameObjects()) root->GetComponents(tools);
    EXPECT_EQ(tools.size(), 1u);
    EXPECT_TRUE(SA_Screenshots::bl_exists);
}

TEST_F(ScreenshotTest, ScreenshotNamesSkipTakenNumbersAndAHeadlessCaptureSavesNothing) {
    engine::Application::SetProductName("GenoSprint");
    EXPECT_EQ(SA_Screenshots::ScreenshotPath(0), folder.path() + "/SA/Screenshots/GenoSprint_0.png");
    // WriteText does not create folders, so the directory has to exist before the two files are
    // written.
    std::filesystem::create_directories(folder.path() + "/SA/Screenshots");
    SaveTest::WriteText(SA_Screenshots::ScreenshotPath(0), "taken");
    SaveTest::WriteText(SA_Screenshots::ScreenshotPath(1), "taken");
    GameObject::Create("Screenshots").AddComponent<SA_Screenshots>();
    engine::LogCapture log;
    // Numbers 0 and 1 are taken, so the search stops at 2. The headless run has no picture to
    // save: the number is chosen, but no file 2 appears and the log says so.
    Press("s");
    EXPECT_EQ(SA_Screenshots::s, 2) << "the next free number";
    EXPECT_EQ(SaveTest::ReadText(SA_Screenshots::ScreenshotPath(0)), "taken");
    EXPECT_FALSE(std::filesystem::exists(SA_Screenshots::ScreenshotPath(2)));
    EXPECT_TRUE(log.Contains("SA: no screenshot"));
}

}  // namespace
