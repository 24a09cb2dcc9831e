// The syringe transfer: fetching, the aim against body and backdrop, injection timing and the start button.
#include "lab/DinoCondition.h"
#include "lab/LabPlayer.h"
#include "lab/RayCheck.h"
#include "lab/StartButton.h"
#include "lab/StatScript.h"
#include "lab/SyringScript.h"
#include "lab/TafelScript.h"
#include "platform/physics/Collider.h"
#include "race/LevelValues.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {
namespace {

class Syringe : public LabTest {
protected:
    // Taps container i and lets the syringe arrive and draw.
    void Draw(int i) {
        Container(i).OnMouseUpAsButton();
        ASSERT_TRUE(host_->RunUntil([] { return SyringScript::scr->bAnimOnce; }, 600));
        SyringScript::scr->GetDNAOff();  // the event of the "GetDNA" clip
    }
    void Tap() {
        hand.Press({360, 200});
        Frames(1);
        hand.Release({360, 200});
        Frames(1);
    }
    // Drags by (dx, dy) pixels in steps of 20.
    void Drag(float dx, float dy) {
        hand.Press({360, 640});
        Frames(1);
        const int steps = 30;
        for (int i = 1; i <= steps; ++i) {
            hand.Move({360 + dx * static_cast<float>(i) / steps, 640 + dy * static_cast<float>(i) / steps});
            Frames(1);
        }
        Frames(10);
    }
    void Release() {
        hand.Release(engine::Input::mousePosition().operator engine::Vector2());
        Frames(1);
    }
    bool Injecting() const { return !lab.aim->enabled() && SyringScript::scr->haveDNA; }
};

TEST_F(Syringe, DrawSoundAndAnimationStartOncePerContainer) {
    Build(SmallContent());
    Container(0).OnMouseUpAsButton();
    ASSERT_TRUE(host_->RunUntil([] { return SyringScript::scr->bAnimOnce; }, 600));
    Frames(60);
    int draws = 0;
    for (const auto& r : SoundManager::requests()) draws += r.sound == SoundManager::SoundType::GetDNA;
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(LabPlayer::scr->canRotate);
    EXPECT_FALSE(lab.cameraScroll->canMove);
}

TEST_F(Syringe, AReleaseWithinOneSecondOfDrawingNeverInjects) {
    Build(SmallContent());
    Draw(0);
    Frames(3);
    ASSERT_TRUE(lab.aim->onBody);
    Seconds(0.8f);
    Tap();
    EXPECT_FALSE(Injecting());
    Seconds(0.3f);
    Tap();
    EXPECT_TRUE(Injecting());
}

TEST_F(Syringe, AReleaseOnTheBackdropDoesNotInjectThenOnTheBodyItDoes) {
    Build(SmallContent());
    Draw(0);
    Seconds(1.1f);
    Drag(600.0f, 0.0f);
    EXPECT_FALSE(lab.aim->onBody);
    Release();
    EXPECT_FALSE(Injecting());
    Drag(-600.0f, 0.0f);
    EXPECT_TRUE(lab.aim->onBody);
    Release();
    EXPECT_TRUE(Injecting());
}

TEST_F(Syringe, AimOriginStaysWithinItsClamps) {
    Build(SmallContent());
    Draw(0);
    for (auto [dx, dy] : {std::pair{2000.0f, 2000.0f}, std::pair{-4000.0f, -4000.0f}}) {
        Drag(dx, dy);
        const engine::Vector3 p = lab.aim->trShooter->localPosition();
        EXPECT_GE(p.x, -0.75f);
        EXPECT_LE(p.x, 1.0f);
        EXPECT_GE(p.y, 0.5f);
        EXPECT_LE(p.y, 3.0f);
        Release();
    }
    EXPECT_FLOAT_EQ(lab.aim->vShooter.x, -0.75f);
    EXPECT_FLOAT_EQ(lab.aim->vShooter.y, 0.5f);
}

TEST_F(Syringe, TransferGrowsThePartAndTheStartButtonIsReadyAfter0675Seconds) {
    Build(SmallContent());
    Draw(1);
    SyringScript::scr->SetDNADone();  // the event of the "SetDNA" clip
    EXPECT_TRUE(LabPlayer::scr->HaveDNA(DNA::DinoFoot));
    EXPECT_EQ(StatScript::GetValue(StatType::Run, StatScript::scr->myStats), 40);
    EXPECT_EQ(SyringScript::scr->currentContainer, nullptr);
    for (ContainerScript* c : lab.carousel->containers) EXPECT_EQ(c->m, ContainerScript::DownType::Normal);
    Seconds(0.65f);
    EXPECT_FALSE(lab.startButton->ready);
    EXPECT_FALSE(LabPlayer::scr->canRotate);
    Seconds(0.05f);
    EXPECT_TRUE(lab.startButton->col->enabled());
    EXPECT_TRUE(LabPlayer::scr->canRotate);
    EXPECT_FALSE(lab.startButton->redHalo->activeSelf());
    EXPECT_TRUE(lab.startButton->greenhalo->activeSelf());

    // Owning only the tail DNA, each rival gets the tail: as many parts as the player's one, all owned.
    EndItemState::haveItems = {"DinoTail"};
    lab.startButton->OnMouseUpAsButton();
    EXPECT_FALSE(lab.startButton->col->enabled());
    EXPECT_FALSE(SyringScript::scr->enabled());
    ASSERT_NE(LevelValues::scr, nullptr);
    EXPECT_EQ(LevelValues::scr->playerLeftDNA, std::vector<DNA>{DNA::DinoTail});
    EXPECT_EQ(LevelValues::scr->playerRightDNA, std::vector<DNA>{DNA::DinoTail});
    EXPECT_EQ(TutorialScript::scr, lab.tutorial);
    EXPECT_FALSE(lab.tutorial->gameObject().activeSelf());
}

// The content's start stats are the base of the preview and of the stats the transfer gives.
TEST_F(Syringe, PreviewAndTransferBuildOnTheContentsStartStats) {
    LabContent content = SmallContent();
    content.startStats = StatScript::Uniform(50);
    Build(content);
    Draw(1);  // +20 Run
    for (const TafelValue* bar : TafelScript::scr->values)
        EXPECT_EQ(bar->nextValue, bar->type == StatType::Run ? 70 : 50) << ToString(bar->type);
    SyringScript::scr->SetDNADone();
    EXPECT_EQ(StatScript::GetValue(StatType::Strength, StatScript::scr->myStats), 50);
    EXPECT_EQ(StatScript::GetValue(StatType::Climb, StatScript::scr->myStats), 50);
    EXPECT_EQ(StatScript::GetValue(StatType::Run, StatScript::scr->myStats), 70);
}

// Each skin page has its own board; the parts taken on one page still count on the next.
TEST_F(Syringe, PartsTakenOnOnePageCountAfterTheBoardChanges) {
    Build(SmallContent());
    Draw(1);  // DinoFoot: Run +20
    SyringScript::scr->SetDNADone();
    Seconds(1.0f);
    TafelScript::scr = lab.pages->conditionObjects[1].tafel;
    Draw(0);  // DinoTail: Run +10, another slot
    SyringScript::scr->SetDNADone();
    EXPECT_EQ(StatScript::GetValue(StatType::Run, StatScript::scr->myStats), 50);
}

}  // namespace
}  // namespace GenoSprint::testing
