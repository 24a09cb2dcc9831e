// The stat board's preview and bars, and the skin pages.
#include "lab/DinoCondition.h"
#include "lab/DinoSkinAnzeige.h"
#include "lab/StatScript.h"
#include "lab/TafelScript.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Graphic.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {
namespace {

using Board = LabTest;
using Skins = LabTest;

// Finds the bar by its stat, so the tests don't depend on the board's order; a missing bar throws
// and fails the test. The reference belongs to the board that is current now, so fetch it again
// after a page change or a new Build.
const TafelValue& Bar(StatType type) {
    for (const TafelValue* bar : TafelScript::scr->values)
        if (bar->type == type) return *bar;
    throw std::logic_error("no bar");
}

// Run starts at 20 and the centred container adds 10. Strength is 30 without any bonus, which is
// its own base value. Nothing has been taken yet: nextStats holds only what the body would have.
TEST_F(Board, NoPartsAndAPlusTenRunContainerPreviewsTheBasePlusTen) {
    Build(SmallContent());
    ASSERT_EQ(lab.carousel->currentIndex, 0);  // DinoTail: Run +10
    EXPECT_EQ(StatScript::GetValue(StatType::Run, TafelScript::scr->nextStats), 30);
    EXPECT_EQ(StatScript::GetValue(StatType::Strength, TafelScript::scr->nextStats), 30);
    for (StatType t : {StatType::Climb, StatType::Swim, StatType::Fly})
        EXPECT_EQ(StatScript::GetValue(t, TafelScript::scr->nextStats), 20) << ToString(t);
    EXPECT_EQ(Bar(StatType::Run).nextValue, 30);
    EXPECT_TRUE(Bar(StatType::Run).plus);
}

// One slot holds one part, so the preview takes off the worn part before adding the new one: Run
// 40 - 20 - 5 = 15, Swim 20 + 20 = 40. Adding without removing would give Run 35.
TEST_F(Board, ASameSlotSwapRemovesTheOldBonusesAndShowsTheLoss) {
    Build(SmallContent());
    TafelScript& board = *TafelScript::scr;
    // The worn part is put in place directly, not by a tap, so its bonus has to be written into
    // myStats by hand: 20 + 20 = 40.
    StatScript::scr->haveContainer = {&Container(1)};  // DinoFoot, Run +20, on the Foot slot
    StatScript::SetValue(StatType::Run, 40, StatScript::scr->myStats);
    Seconds(1.0f);             // let the bars settle on the current values
    lab.carousel->SetSnap(2);  // DinoFrog, Foot: Swim +20, Run -5
    EXPECT_EQ(StatScript::GetValue(StatType::Run, board.nextStats), 15);
    EXPECT_EQ(StatScript::GetValue(StatType::Swim, board.nextStats), 40);
    const TafelValue& run = Bar(StatType::Run);
    EXPECT_FALSE(run.plus);
    EXPECT_EQ(run.imgCurrent->color, engine::Color::red());
    // A loss starts with both fills level; the minus bar then sinks to the new value while the red
    // one stays at the current value, and the gap between them is the loss.
    EXPECT_FLOAT_EQ(run.imgMinus->fillAmount(), run.imgCurrent->fillAmount());
    Seconds(2.0f);
    // A full bar stands for 100 points, so 15 fills 0.15 and 40 fills 0.40.
    EXPECT_NEAR(run.imgMinus->fillAmount(), 0.15f, 1e-3f);
    EXPECT_NEAR(run.imgCurrent->fillAmount(), 0.40f, 1e-3f);
    EXPECT_TRUE(Bar(StatType::Swim).plus);
}

// The next value is set to the current one, the border between gain and loss: the bar must stay
// white and not turn red over a difference of 0.
TEST_F(Board, AnEqualPreviewCountsAsAGain) {
    Build(SmallContent());
    TafelValue& run = *TafelScript::scr->values[4];
    run.SetNextValues(StatScript::GetValue(run.type, StatScript::scr->myStats));
    EXPECT_TRUE(run.plus);
    EXPECT_EQ(run.imgCurrent->color, engine::Color::white());
}

TEST_F(Skins, AnOpeningPageHintsOnceAndALockedPageSinksEveryContainer) {
    Build(SmallContent(), 4);  // level index 4: page 1 opens at level 5, page 2 at 6
    EXPECT_TRUE(lab.pages->tutonce);
    EXPECT_EQ(lab.tutorial->currentTutorial, TutorialScript::Tutorial::SwipeLeftNeuSkin);
    // Scroll(false) goes one page on and Scroll(true) one back. Arriving at the page the hint
    // points to ends the hint.
    lab.cameraScroll->Scroll(false);  // to page 1: open, the page of the hint
    EXPECT_EQ(CameraScroll::index, 1);
    EXPECT_EQ(lab.tutorial->currentTutorial, TutorialScript::Tutorial::None);
    EXPECT_EQ(TafelScript::scr, lab.pages->conditionObjects[1].tafel);
    for (ContainerScript* c : lab.carousel->containers) EXPECT_TRUE(c->boxCollider->enabled());
    lab.cameraScroll->Scroll(false);  // to page 2: locked
    EXPECT_FALSE(lab.tutorial->currentTutorial == TutorialScript::Tutorial::SwipeLeftNeuSkin);
    // On a locked page no container can be tapped: each is sent fully down and its collider is off
    // at once, before the movement has finished.
    for (ContainerScript* c : lab.carousel->containers) {
        EXPECT_EQ(c->m, ContainerScript::DownType::DownFull);
        EXPECT_FALSE(c->boxCollider->enabled());
    }
    // Sinking takes time, so the height of -1 is checked only after a second.
    Seconds(1.0f);
    EXPECT_NEAR(Container(0).transform().localPosition().y, -1.0f, 1e-3f);
    lab.cameraScroll->Scroll(false);  // the last page stays
    EXPECT_EQ(CameraScroll::index, 2);
}

// 0 means that nothing is left to unlock, so a caller must not read it as page 0. The second Build
// replaces the lab, which is why lab.pages is read again.
TEST_F(Skins, GetNextIsZeroWhenNoPageIsLeftToUnlock) {
    Build(SmallContent(), 20);
    EXPECT_EQ(lab.pages->GetNext(), 0);
    Build(SmallContent(), 5);
    EXPECT_EQ(lab.pages->GetNext(), 2);  // a page that opens at the next level counts
}

// With two pages there is no middle page: reaching either end hides only that end's arrow, and an arrow
// hidden before stays hidden (only a middle page shows both again).
TEST_F(Skins, WithTwoPagesEachEndHidesItsOwnArrowAndShowsNone) {
    LabContent two = SmallContent();
    two.pages.resize(2);
    Build(two, 10);
    CameraScroll& scroll = *lab.cameraScroll;
    scroll.leftArrow->SetActive(false);
    scroll.rightArrow->SetActive(true);
    scroll.Scroll(false);
    EXPECT_EQ(CameraScroll::index, 1);
    EXPECT_FALSE(scroll.rightArrow->activeSelf()) << "the last page hides the arrow towards it";
    EXPECT_FALSE(scroll.leftArrow->activeSelf()) << "no middle page shows the other arrow";
    // Switched on by hand, since no step with two pages shows it; otherwise the check that page 0
    // hides it would pass without proving anything.
    scroll.leftArrow->SetActive(true);
    scroll.Scroll(true);
    EXPECT_EQ(CameraScroll::index, 0);
    EXPECT_FALSE(scroll.leftArrow->activeSelf()) << "the first page hides its arrow";
    EXPECT_FALSE(scroll.rightArrow->activeSelf()) << "left as it was";
}

// The kept index 7 is brought down to 1, the last of two pages. The step back to 0 shows that the
// index itself was corrected, not only the page on display.
TEST_F(Skins, APageIndexBeyondThePagesShowsTheLastPage) {
    LabContent c = SmallContent();
    c.pages.resize(2);
    Build(c, 10, 7);  // a page index kept from content with more pages
    EXPECT_EQ(CameraScroll::index, 1);
    EXPECT_EQ(TafelScript::scr, lab.pages->conditionObjects[1].tafel);
    lab.cameraScroll->Scroll(true);
    EXPECT_EQ(CameraScroll::index, 0);
}

TEST_F(Skins, ASkinEntryWithoutAPageIsNamedAndLeftAsItWas) {
    Build(SmallContent(), 4);
    DinoSkinAnzeige& display = *DinoSkinAnzeige::scr;
    DinoSkinAnzeige::DinoSkins extra;
    // Both objects start active. A handled entry would have one of them switched off, so finding
    // both active shows that the entry was not touched.
    extra.locked = &engine::GameObject::Create("ExtraLocked");
    extra.unlocked = &engine::GameObject::Create("ExtraUnlocked");
    // The copy in the list points to the same two objects, so they can still be checked through
    // extra. Three pages use entries 0 to 2, which makes this one entry 3.
    display.dinoSkins.push_back(extra);
    engine::LogCapture log;
    lab.pages->CheckConditions();
    EXPECT_TRUE(log.Contains("skin entry 3 has no page"));
    EXPECT_TRUE(extra.locked->activeSelf());
    EXPECT_TRUE(extra.unlocked->activeSelf());
    EXPECT_FALSE(display.dinoSkins[2].unlocked->activeSelf()) << "page 2 opens at level 6";
}

}  // namespace
}  // namespace GenoSprint::testing
