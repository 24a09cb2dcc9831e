#pragma once
// A game scene cut down to what the unlock progress meets: the level flow with one win panel (its continue
// button), the scene fade, the progress built into the panel with a given item list and, when asked, the
// lab's carousel. Levels are played as the flow plays them: start, a won end, the bar, a button that goes
// on, and the scene reloaded behind the fade with the raised level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/save/EndItemState.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/session/GameScript.h"
#include "lab/LabContent.h"
#include "lab/LabScene.h"
#include "monetization/AdScript.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Scene.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rewards/EndItemManager.h"
#include "rewards/EndItemPanel.h"
#include "rewards/Rewards.h"
#include "tests/core/save/SaveTestSupport.h"
#include "uikit/Buttons.h"
#include "uikit/KitLayout.h"
#include "uikit/KitWidgets.h"

namespace GenoSprint::testing {

using EndItem::EndItemManager;
using Item = EndItemManager::EndItem;

inline Item MakeItem(std::string name, int level, bool showTwice = false, bool isEpic = false) {
    Item item;
    item.itemName = std::move(name);
    item.unlockLevel = level;
    item.showTwice = showTwice;
    item.isEpic = isEpic;
    return item;
}

class EndItemScene : public ::testing::Test {
protected:
    static constexpr int kScene = 1;

    EndItemScene() {
        ResetProcess();
        engine::Application::SetPersistentDataPath(folder_.path());
        ConnectRewards();
        engine::SceneManager::Register(kScene, "Game", [this](engine::Scene&) { Build(); });
    }
    ~EndItemScene() override {
        StandardAssets::AdScript::free = false;
        ResetProcess();
        engine::Application::ResetForTests();
    }

    /// Loads the scene at level index `level` and runs its first frame.
    void Open(int level) {
        StandardAssets::Values::currentLevel = level;
        engine_.LoadSceneNow(kScene);
        host_.RunFrames(1);
    }

    /// A won level: the panel is up after the end-of-level wait and the bar has filled.
    void Win() {
        StandardAssets::SA::StartGame();
        StandardAssets::SA::End(true, 0.0f);
        ASSERT_TRUE(host_.RunUntil([this] { return panel_ && panel_->activeInHierarchy(); }, 10));
        labelAtStart = Label();
        host_.RunSeconds(1.1f);
    }

    /// Clicks a button of the panel and waits for the reloaded scene.
    void ClickAndReload(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        engine::Ref<EndItemManager> before(EndItemManager::scr);
        button->GetComponent<StandardAssets::ButtonClick>()->Click();
        ASSERT_TRUE(host_.RunUntil([&] { return !before && EndItemManager::scr != nullptr; }, 300))
            << "the scene was not reloaded";
        host_.RunFrames(1);
    }

    EndItemManager& Progress() const { return *EndItemManager::scr; }
    std::string Label() const { return Progress().fillController->txtPercent->text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& button) {
        return button && button->activeInHierarchy();
    }

    static StandardAssets::Data Saved() {
        StandardAssets::Data data;
        StandardAssets::Nrbf::DecodeError error;
        EXPECT_TRUE(
            StandardAssets::DecodeData(SaveTest::ReadBytes(StandardAssets::SaveFile::Path()), data, error))
            << error.Describe();
        return data;
    }

    std::vector<Item> items;
    bool withCarousel = false;
    LabContent labContent;
    std::string labelAtStart;

private:
    void Build() {
        StandardAssets::KitResources();
        engine::GameObject& fade = engine::GameObject::Create("Fade");
        fade.AddComponent<engine::Image>().color = engine::Color::black();
        fade.AddComponent<StandardAssets::Fade>();
        auto& flow = engine::GameObject::Create("GameScript").AddComponent<StandardAssets::GameScript>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::GameObject& variant = StandardAssets::UiObject("Amur", canvas);
        engine::GameObject& panel = StandardAssets::UiObject("WinPanel", variant);
        panel.SetActive(false);
        StandardAssets::ButtonScript& next =
            StandardAssets::KitButton(panel, "Continue", {.text = "Continue"});
        next.gameObject().GetComponent<StandardAssets::ButtonClick>()->onClick.Add([] {
            if (StandardAssets::GameScript::scr) StandardAssets::GameScript::scr->Option(0.0f);
        });
        flow.Amur = {&variant, &panel, nullptr};
        panel_ = &panel;
        if (withCarousel) BuildLabObjects(labContent, nullptr);
        EndItem::BuildEndItemProgress(panel, items);
    }

    SaveTest::TempFolder folder_;
    engine::Engine engine_;
    engine::HeadlessSdks sdks_{engine_};
    engine::HeadlessHost host_{engine_};
    engine::Ref<engine::GameObject> panel_;

protected:
    engine::HeadlessHost& host() { return host_; }
};

}  // namespace GenoSprint::testing
