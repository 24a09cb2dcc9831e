// The container carousel: drag versus tap, snapping, scroll limits, locks and the unlock button.
#include "core/save/SaveFile.h"
#include "lab/SyringScript.h"
#include "monetization/AdScript.h"
#include "platform/device/Application.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/lab/LabFixture.h"
#include "uikit/Buttons.h"

namespace GenoSprint::testing {
namespace {

using Carousel = LabTest;

// Presses the container, drags by dx pixels over a few frames and releases over it.
void DragAndTap(LabTest& t, Hand& hand, ContainerScript& c, float dx,
                const std::function<void(int)>& frames) {
    hand.Press({360, 300});
    c.OnMouseDown();
    frames(1);
    for (int i = 1; i <= 4; ++i) {
        hand.Move({360 + dx * static_cast<float>(i) / 4.0f, 300});
        frames(1);
        c.OnMouseDrag();
    }
    frames(6);
    c.OnMouseDrag();
    hand.Release({360 + dx, 300});
    c.OnMouseUpAsButton();
    frames(1);
    static_cast<void>(t);
}

TEST_F(Carousel, APressWithoutMovementIsATapAndADragIsNot) {
    Build(SmallContent());
    auto frames = [this](int n) { Frames(n); };
    DragAndTap(*this, hand, Container(0), 0.0f, frames);
    EXPECT_TRUE(Container(0).used);
    EXPECT_EQ(SyringScript::scr->currentContainer, &Container(0));

    Build(SmallContent());
    // 3 pixels: 0.03 drag units, the row moves by about 0.01 > 0.0025.
    DragAndTap(*this, hand, Container(0), -3.0f, [this](int n) { Frames(n); });
    EXPECT_FALSE(Container(0).used);
    EXPECT_EQ(SyringScript::scr->currentContainer, nullptr);
    EXPECT_FALSE(lab.carousel->moved);  // cleared on release
}

TEST_F(Carousel, ScrollIsClampedBetweenMaxAndZero) {
    Build(SmallContent());
    ContainerHolder& holder = *lab.carousel;
    EXPECT_FLOAT_EQ(holder.max, -0.55f * 3.0f);
    holder.ScrollBy(-100.0f);
    EXPECT_FLOAT_EQ(holder.v.x, holder.max);
    holder.ScrollBy(+100.0f);
    EXPECT_FLOAT_EQ(holder.v.x, 0.0f);

    LabContent one = SmallContent();
    one.common.resize(1);
    Build(one);
    EXPECT_FLOAT_EQ(lab.carousel->max, 0.0f);
    lab.carousel->ScrollBy(-5.0f);
    EXPECT_FLOAT_EQ(lab.carousel->v.x, 0.0f);
}

TEST_F(Carousel, SnapTiesGoToTheLowerIndex) {
    Build(SmallContent());
    ContainerHolder& holder = *lab.carousel;
    holder.snaps = {0.0f, -1.0f, -2.0f, -3.0f};  // exact halves, so the tie is a real one
    holder.trContainers->SetLocalPosition({-1.5f, 0, 0});
    holder.CheckSnap();
    EXPECT_FLOAT_EQ(holder.v.x, -1.0f);
    holder.trContainers->SetLocalPosition({-1.6f, 0, 0});
    holder.CheckSnap();
    EXPECT_FLOAT_EQ(holder.v.x, -2.0f);
}

TEST_F(Carousel, LockFollowsTheUnlockLevelOrOwnership) {
    const struct {
        int level;
        bool owned;
        bool unlocked;
    } cases[] = {{3, false, true}, {2, false, false}, {2, true, true}, {4, false, true}};
    for (const auto& c : cases) {
        EndItemState::haveItems = c.owned ? std::vector<std::string>{"DinoFrog"} : std::vector<std::string>{};
        Build(SmallContent(), c.level);
        ContainerScript& frog = Container(2);
        ASSERT_EQ(frog.dna, DNA::DinoFrog);
        EXPECT_EQ(frog.unlocked, c.unlocked) << "level " << c.level << " owned " << c.owned;
        EXPECT_EQ(frog.korken->activeSelf(), !c.unlocked);
        EXPECT_EQ(frog.unlockText->text(), "UNLOCK\nLEVEL 4");
    }
}

TEST_F(Carousel, TappingALockedContainerCentresItAndTakesNothing) {
    Build(SmallContent());
    ContainerScript& fly = Container(3);
    fly.OnMouseDown();
    fly.OnMouseUpAsButton();
    EXPECT_FALSE(fly.used);
    EXPECT_EQ(lab.carousel->currentIndex, 3);
    EXPECT_FLOAT_EQ(lab.carousel->v.x, -0.55f * 3.0f);
    EXPECT_EQ(SyringScript::scr->currentContainer, nullptr);
}

TEST_F(Carousel, UnlockButtonOnlyUnderTheNextItemsContainer) {
    // The next item sits at index 3 of the item list (after the no-item entry): the container at combined
    // index 3 = common container 3 when the list of the item is in force.
    EndItemState::nextItem = {"DinoFly", 5};
    EndItemState::nextIsEpic = false;
    EndItemState::saveNextID = 2;
    Build(SmallContent());
    ContainerHolder& holder = *lab.carousel;
    for (int i = 0; i < 4; ++i) {
        holder.trContainers->SetLocalPosition({-0.55f * static_cast<float>(i), 0, 0});
        holder.CheckSnap();
        EXPECT_EQ(holder.trUnlockButton->gameObject().activeSelf(), i == 3) << i;
        EXPECT_EQ(ContainerScript::clickThis, i == 3 ? &Container(3) : nullptr);
    }
    EndItemState::nextIsEpic = true;  // item of the epic list: not under a common container
    holder.CheckSnap();
    EXPECT_FALSE(holder.trUnlockButton->gameObject().activeSelf());
}

// The unlock button under a locked container asks for a rewarded ad; only a granted reward opens it.
TEST_F(Carousel, TheUnlockButtonOpensTheContainerOnlyWhenTheRewardIsGranted) {
    SaveTest::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.path());
    EndItemState::nextItem = {"DinoFly", 4};  // common container 3 opens at level index 5
    EndItemState::saveNextID = 2;
    Build(SmallContent());
    ContainerScript& fly = Container(3);
    auto& unlock = *lab.carousel->trUnlockButton->gameObject().GetComponent<StandardAssets::ButtonClick>();
    fly.OnMouseDown();
    fly.OnMouseUpAsButton();
    ASSERT_TRUE(unlock.gameObject().activeSelf());

    unlock.Click();  // no ad is loaded: nothing is granted
    EXPECT_FALSE(fly.unlocked);
    EXPECT_TRUE(unlock.gameObject().activeSelf());

    StandardAssets::AdScript::free = true;
    unlock.Click();
    StandardAssets::AdScript::free = false;
    EXPECT_TRUE(fly.unlocked);
    EXPECT_FALSE(fly.korken->activeSelf());
    EXPECT_EQ(EndItemState::haveItems, std::vector<std::string>{"DinoFly"});
    EXPECT_FALSE(unlock.gameObject().activeSelf());
    StandardAssets::Data saved;  // on disk at once: an item bought with an ad survives a kill right after
    StandardAssets::Nrbf::DecodeError error;
    ASSERT_TRUE(
        StandardAssets::DecodeData(SaveTest::ReadBytes(StandardAssets::SaveFile::Path()), saved, error))
        << error.Describe();
    EXPECT_EQ(saved.haveItems, std::vector<std::string>{"DinoFly"});
    StandardAssets::AdScript::ResetClassState();
    engine::Application::ResetForTests();
}

TEST_F(Carousel, SwitchingListsRestoresScrollAndIsRefusedWhileTheSyringeIsBusy) {
    Build(SmallContent());
    ContainerHolder& holder = *lab.carousel;
    holder.SetSnap(2);
    holder.SetCurrentContainers(true);
    EXPECT_EQ(holder.containers.size(), 2u);
    EXPECT_EQ(holder.currentIndex, 0);
    EXPECT_EQ(holder.containersCommon[0]->m, ContainerScript::DownType::DownFull);
    holder.SetCurrentContainers(false);
    EXPECT_EQ(holder.currentIndex, 2);
    EXPECT_FLOAT_EQ(holder.v.x, -1.1f);
    Container(0).OnMouseUpAsButton();
    holder.SetCurrentContainers(true);
    EXPECT_FALSE(holder.epicMode);
}

TEST_F(Carousel, TapWhileBusyOrOnAUsedContainerDoesNothing) {
    Build(SmallContent());
    Container(0).OnMouseUpAsButton();
    ASSERT_TRUE(Container(0).used);
    Container(1).OnMouseUpAsButton();
    EXPECT_FALSE(Container(1).used);
    EXPECT_EQ(SyringScript::scr->currentContainer, &Container(0));
    EXPECT_EQ(Container(1).m, ContainerScript::DownType::DownBit);
}

}  // namespace
}  // namespace GenoSprint::testing
