// Level 0 of the lab played end to end by touches in the real game, as a finger would: boot, consent, the
// game scene with its menu, then the swipe hint, a tap on the centred container, aiming, the injection, the
// start button becoming ready and being pressed, the race handover behind the scene fade, the race, the
// unlock bar on the win panel giving its first DNA, and the next level's lab with that container open.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/CountdownScript.h"
#include "core/session/SessionHooks.h"
#include "hud/StageScript.h"
#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/spline/SplineComputer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/EndMechanic.h"
#include "race/GameResources.h"
#include "race/LevelManager.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"
#include "rewards/EndItemManager.h"
#include "tests/app/FreshGame.h"
#include "uikit/Buttons.h"

namespace GenoSprint::testing {
namespace {

using StandardAssets::CanvasChecker;
using T = TutorialScript::Tutorial;

class Level0 : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        StandardAssets::SA::Hooks::levelStart = [this] { ++levelStarts_; };
        BootAndConsent();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(WatchUntil([] {
            return MenuOpen() && StandardAssets::Fade::scr && !StandardAssets::Fade::scr->animate;
        })) << "the game scene never opened its menu";
        steps_ = {TutorialScript::scr->currentTutorial};  // the hints of the level, from the open menu on
    }
    static bool MenuOpen() {
        const CanvasChecker* screens = CanvasChecker::scr;
        return engine::SceneManager::activeSceneIndex() == kGameScene && screens && screens->menu &&
               screens->menu->activeSelf() && screens->game && !screens->game->activeSelf();
    }
    // Runs frames and notes every hint step shown.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            host_.RunFrames(1);
            if (!TutorialScript::scr) continue;
            const T step = TutorialScript::scr->currentTutorial;
            if (steps_.empty() || steps_.back() != step) steps_.push_back(step);
        }
    }
    bool WatchUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Watch(1);
        return done();
    }
    void WatchSeconds(float s) { Watch(static_cast<int>(std::lround(s * 60.0f))); }
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void TapAt(engine::Vector2 p) {
        hand_.Press(p);
        Watch(1);
        hand_.Release(p);
        Watch(1);
    }
    void DragBy(engine::Vector2 from, float dx) {
        hand_.Press(from);
        Watch(1);
        for (int i = 1; i <= 20; ++i) {
            hand_.Move({from.x + dx * static_cast<float>(i) / 20.0f, from.y});
            Watch(1);
        }
        Watch(10);
    }
    void Lift() {
        const engine::Vector3 p = engine::Input::mousePosition();
        hand_.Release({p.x, p.y});
        Watch(1);
    }

    std::vector<T> steps_;
    int levelStarts_ = 0;
};

TEST_F(Level0, PlayedByTouchesFromTheMenuThroughTheRaceToTheNextLevel) {
    ASSERT_NE(LabPlayer::scr, nullptr) << "the game scene holds no lab";
    ContainerHolder& carousel = *ContainerHolder::scr;
    SyringScript& syringe = *SyringScript::scr;
    RayCheck& aim = *syringe.r;
    StartButton& start = *StartButton::scr;
    ASSERT_EQ(TutorialScript::scr->currentTutorial, T::SwipeR);
    ASSERT_EQ(carousel.currentIndex, 0);
    ContainerScript& first = *carousel.containers[0];
    ASSERT_TRUE(first.unlocked);

    TapAt(ScreenOf(first.transform().position() + engine::Vector3::up() * 0.3f));
    EXPECT_TRUE(first.used);
    ASSERT_TRUE(WatchUntil([&] { return syringe.haveDNA; })) << "the GetDNA clip never ended";

    // Once a drag can inject, the drag hint shows. Aim off the body onto the backdrop and release: nothing;
    // back onto the body and release: injection.
    WatchSeconds(1.1f);
    EXPECT_EQ(TutorialScript::scr->currentTutorial, T::Drag);
    const engine::Vector2 from{360.0f, 900.0f};
    DragBy(from, 1000.0f);
    EXPECT_FALSE(aim.onBody);
    Lift();
    EXPECT_TRUE(aim.enabled());
    DragBy(from, -500.0f);  // back to the middle of the aim, where the body is drawn
    EXPECT_TRUE(aim.onBody);
    Lift();
    EXPECT_FALSE(aim.enabled());

    ASSERT_TRUE(WatchUntil([&] { return !syringe.haveDNA; })) << "the SetDNA clip never ended";
    EXPECT_TRUE(LabPlayer::scr->HaveDNA(first.dna));
    StatList expected = StatScript::Uniform(20);
    expected[0].value = 30;
    for (const Stats& bonus : first.currentSet.stats)
        for (Stats& s : expected)
            if (s.type == bonus.type) s.value += bonus.value;
    EXPECT_EQ(StatScript::scr->myStats, expected);

    WatchSeconds(0.7f);
    ASSERT_TRUE(start.col->enabled());
    const engine::Vector2 button = ScreenOf(start.transform().position());
    TapAt(button);
    EXPECT_TRUE(start.pressed);
    EXPECT_FALSE(start.col->enabled());
    EXPECT_EQ(levelStarts_, 1) << "GameScript.StartGame ran once";
    EXPECT_TRUE(StandardAssets::SA::Hide::isGame);
    EXPECT_TRUE(CanvasChecker::scr->game->activeSelf()) << "the game screen replaced the menu";
    TapAt(button);  // a second press finds no collider
    EXPECT_EQ(levelStarts_, 1);

    const std::vector<T> hints{T::SwipeR, T::None, T::Drag, T::None, T::TapContainer, T::None};
    EXPECT_EQ(steps_, hints);

    // Behind the covered screen the cameras switch, the runners take their dinosaurs and the countdown runs.
    ASSERT_TRUE(WatchUntil([] { return StandardAssets::CountdownScript::scr->isCountdown; }))
        << "the fade never covered the screen";
    EXPECT_FALSE(GameResources::scr->labCamera->activeSelf());
    EXPECT_TRUE(GameResources::scr->gameCamera->activeSelf());
    for (const auto& runner : GameResources::scr->players) EXPECT_TRUE(runner->handedOver());
    EXPECT_TRUE(PlayerScript::scr->animActive());
    // "GO!" sets every runner going; the player steers right before the fork and takes the right branch.
    ASSERT_TRUE(WatchUntil([] { return GameResources::scr->isGame; }, 300))
        << "the countdown never reached GO!";
    PlayerScript& player = *PlayerScript::scr;
    EXPECT_TRUE(player.links.follower->follow);
    DragBy({200.0f, 1000.0f}, 150.0f);
    Lift();
    EXPECT_GT(player.steering.vOffset.x, 0.5f) << "steered right (up to the right rival's body, not into it)";

    // Level 1 teaches running and steering: the side the player steers to picks the branch at its fork.
    bool rodeTheRightBranch = false;
    bool crowned = false;
    const auto watchRace = [&] {
        const engine::SplineComputer* track = player.links.follower->spline();
        rodeTheRightBranch =
            rodeTheRightBranch || (track && track->gameObject().name().find("right") != std::string::npos);
        crowned = crowned || player.ranking.crown->gameObject().activeSelf();
        return StandardAssets::Values::levelCompleted.has_value();
    };
    ASSERT_TRUE(WatchUntil(watchRace, 60 * 90)) << "the player never rose on the podium";
    EXPECT_TRUE(rodeTheRightBranch) << "steering right chose the right branch";
    EXPECT_TRUE(crowned) << "the player led at some time";
    EXPECT_TRUE(*StandardAssets::Values::levelCompleted) << "SA.End(true, 0)";
    EXPECT_TRUE(player.ranking.end);
    EXPECT_GE(EndMechanic::scrEnd->counter, 1);
    // The HUD followed the race: every section's stage is on and the bar is full.
    EXPECT_EQ(StandardAssets::StageScript::scr->currentStage,
              static_cast<int>(LevelManager::scr->obj->sections.size()));
    EXPECT_FLOAT_EQ(StandardAssets::Values::fillBar, 1.0f);

    // On the win panel the unlock bar fills towards the progress's first item, reached at level 1: it is
    // given, and its collect button loads the next level behind the fade.
    engine::GameObject* panel = nullptr;
    ASSERT_TRUE(WatchUntil(
        [&] {
            panel = engine::GameObject::Find("WinPanel");
            return panel && panel->activeInHierarchy();
        },
        600))
        << "no win panel";
    EndItem::EndItemManager& progress = *EndItem::EndItemManager::scr;
    const std::string item = progress.nextItem.itemName;
    ASSERT_EQ(progress.nextItem.unlockLevel, 1);
    ASSERT_TRUE(WatchUntil([&] { return progress.buttonGet->activeInHierarchy(); }, 120))
        << "the bar never filled";
    EXPECT_EQ(progress.fillController->txtPercent->text(), "100%");
    EXPECT_FLOAT_EQ(progress.fillController->imgFill->fillAmount(), 1.0f);
    EXPECT_TRUE(EndItemState::HaveItem(item));
    const auto corners = engine::RectTransform::Of(*progress.buttonGet).GetWorldCorners();
    TapAt({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    ASSERT_TRUE(
        WatchUntil([] { return MenuOpen() && LevelManager::scr && LevelManager::scr->levelName == 1; }, 600))
        << "level 1 was not loaded";
    EXPECT_EQ(StandardAssets::Values::currentLevel, 1);
    Watch(1);
    EXPECT_EQ(engine::GameObject::Find("LevelText")->GetComponent<engine::Text>()->text(), "LEVEL 2");
    StandardAssets::Data saved;
    StandardAssets::Nrbf::DecodeError error;
    ASSERT_TRUE(
        StandardAssets::DecodeData(SaveTest::ReadBytes(StandardAssets::SaveFile::Path()), saved, error))
        << error.Describe();
    EXPECT_EQ(saved.currentLevel, 1);
    EXPECT_NE(std::find(saved.haveItems.begin(), saved.haveItems.end(), item), saved.haveItems.end());

    // The next level's lab opens the item's container, a level before it opens for everyone.
    const auto& common = ContainerHolder::scr->containersCommon;
    const auto container = std::find_if(common.begin(), common.end(),
                                        [&](const ContainerScript* c) { return ToString(c->dna) == item; });
    ASSERT_NE(container, common.end()) << item << " is no common container";
    EXPECT_GT((*container)->levelUnlock, StandardAssets::Values::currentLevel);
    EXPECT_TRUE((*container)->unlocked);
    EXPECT_FALSE((*container)->korken->activeSelf()) << "no cork on the opened container";
}

}  // namespace
}  // namespace GenoSprint::testing
