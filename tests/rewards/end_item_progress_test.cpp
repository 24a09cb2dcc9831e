// The unlock progress level by level, as the player meets it on the win panel, with the save file read back
// after every step; the search for the target; buying in the lab; the bar's numbers.
#include <span>

#include "lab/LabHooks.h"
#include "platform/core/Log.h"
#include "tests/lab/LabFixture.h"
#include "tests/rewards/EndItemFixture.h"

namespace GenoSprint::testing {
namespace {

using EndItem::FillController;

// A at level 3, B at 6 shown twice, C at 10, behind the no-item entry.
constexpr const char* kA = "DinoHorn";
constexpr const char* kB = "DinoTail";
constexpr const char* kC = "DinoShell";

std::vector<Item> WalkThroughItems() {
    return {MakeItem("None", 0), MakeItem(kA, 3), MakeItem(kB, 6, true), MakeItem(kC, 10)};
}

enum class Then { Continue, Get, Decline, Watch };

struct Buttons {
    bool get = false;
    bool withAds = false;
    bool noThanks = false;
    bool next = false;
    friend bool operator==(const Buttons&, const Buttons&) = default;
};
constexpr Buttons kContinue{.next = true};
constexpr Buttons kGet{.get = true};
constexpr Buttons kOffer{.withAds = true, .noThanks = true};

std::ostream& operator<<(std::ostream& out, const Buttons& b) {
    return out << "{get " << b.get << ", with ads " << b.withAds << ", no thanks " << b.noThanks
               << ", continue " << b.next << "}";
}

struct Step {
    int level;  // the level index played and won
    const char* from;
    const char* to;
    Buttons buttons;
    Then then;
    // The save file after the step's button.
    std::vector<std::string> owned;
    int saveNextID;
    int savePreID;
    int counter;
};

class WalkThrough : public EndItemScene {
protected:
    WalkThrough() { items = WalkThroughItems(); }

    void Play(const std::vector<Step>& steps) {
        Open(steps.front().level);
        for (const Step& s : steps) {
            SCOPED_TRACE("level " + std::to_string(s.level));
            ASSERT_EQ(StandardAssets::Values::currentLevel, s.level);
            ASSERT_NO_FATAL_FAILURE(Win());
            EndItemManager& p = Progress();
            EXPECT_EQ(labelAtStart, s.from);
            EXPECT_EQ(Label(), s.to);
            const Buttons shown{Shown(p.buttonGet), Shown(p.buttonGetWithAds), Shown(p.buttonNoThanks),
                                Shown(p.buttonContinue)};
            EXPECT_EQ(shown, s.buttons);
            switch (s.then) {
                case Then::Continue:
                    ClickAndReload(p.buttonContinue.get());
                    break;
                case Then::Get:
                    ClickAndReload(p.buttonGet.get());
                    break;
                case Then::Decline:
                    ClickAndReload(p.buttonNoThanks.get());
                    break;
                case Then::Watch:
                    StandardAssets::AdScript::free = true;
                    ClickAndReload(p.buttonGetWithAds.get());
                    StandardAssets::AdScript::free = false;
                    break;
            }
            const StandardAssets::Data saved = Saved();
            EXPECT_EQ(saved.currentLevel, s.level + 1);
            EXPECT_EQ(saved.haveItems, s.owned);
            EXPECT_EQ(saved.saveNextID, s.saveNextID);
            EXPECT_EQ(saved.savePreID, s.savePreID);
            EXPECT_EQ(saved.counter, s.counter);
        }
    }
};

// Winning levels 0, 1 and 2 moves the label to 33, 66 and 100 and gives A; the bar towards B runs from 3 to
// 6 and offers B for an ad when full; declined, B is given one level later, and the bar towards C starts
// one level after B's.
TEST_F(WalkThrough, DecliningTheOfferGivesTheItemOneLevelLater) {
    using V = std::vector<std::string>;
    Play({{0, "0%", "33%", kContinue, Then::Continue, V{}, 1, 0, 0},
          {1, "33%", "66%", kContinue, Then::Continue, V{}, 1, 0, 0},
          {2, "66%", "100%", kGet, Then::Get, V{kA}, 1, 0, 0},
          {3, "0%", "33%", kContinue, Then::Continue, V{kA}, 2, 1, 0},
          {4, "33%", "66%", kContinue, Then::Continue, V{kA}, 2, 1, 0},
          {5, "66%", "100%", kOffer, Then::Decline, V{kA}, 2, 1, 0},
          {6, "100%", "100%", kGet, Then::Get, V{kA, kB}, 2, 1, 0},
          {7, "0%", "33%", kContinue, Then::Continue, V{kA, kB}, 3, 2, 0}});
}

// Watching the ad at 6 gives B at once with the counter at 1: the bar towards C runs from 6 to 10, and the
// counter is spent when C is given.
TEST_F(WalkThrough, WatchingTheOfferGivesTheItemAtOnceAndTheNextBarStartsAtItsLevel) {
    using V = std::vector<std::string>;
    StandardAssets::Values::currentLevel = 3;
    EndItemState::haveItems = {kA};
    EndItemState::saveNextID = 1;
    EndItemState::savePreID = 0;
    Play({{3, "0%", "33%", kContinue, Then::Continue, V{kA}, 2, 1, 0},
          {4, "33%", "66%", kContinue, Then::Continue, V{kA}, 2, 1, 0},
          {5, "66%", "100%", kOffer, Then::Watch, V{kA, kB}, 2, 1, 1},
          {6, "0%", "25%", kContinue, Then::Continue, V{kA, kB}, 3, 2, 1},
          {7, "25%", "50%", kContinue, Then::Continue, V{kA, kB}, 3, 2, 1},
          {8, "50%", "75%", kContinue, Then::Continue, V{kA, kB}, 3, 2, 1},
          {9, "75%", "100%", kGet, Then::Get, V{kA, kB, kC}, 3, 2, 0}});
}

TEST_F(EndItemScene, TheOfferGivesNothingWithoutTheReward) {
    items = WalkThroughItems();
    EndItemState::haveItems = {kA};
    Open(5);
    ASSERT_NO_FATAL_FAILURE(Win());
    Progress().buttonGetWithAds->GetComponent<StandardAssets::ButtonClick>()->Click();  // no ad is ready
    host().RunFrames(2);
    EXPECT_FALSE(EndItemState::HaveItem(kB)) << "nothing is given without the reward";
    EXPECT_TRUE(Shown(Progress().buttonGetWithAds));
}

// First start: the carousel's first two common containers are owned, on disk from the first frame on.
TEST_F(EndItemScene, TheFirstStartOwnsTheFirstTwoCommonContainersDNA) {
    items = WalkThroughItems();
    withCarousel = true;
    labContent = SmallContent();
    Open(0);
    const std::vector<std::string> free{std::string(ToString(labContent.common[0].dna)),
                                        std::string(ToString(labContent.common[1].dna))};
    EXPECT_EQ(EndItemState::haveItems, free);
    EXPECT_EQ(Saved().haveItems, free);
    Open(0);  // a second scene adds nothing
    EXPECT_EQ(Saved().haveItems, free);
}

// Every item owned: the search ends on the no-item entry, the bar is hidden and only continue shows.
TEST_F(EndItemScene, WithEveryItemOwnedTheBarIsHiddenAndOnlyContinueShows) {
    items = WalkThroughItems();
    EndItemState::haveItems = {kA, kB, kC};
    Open(12);
    EXPECT_EQ(Progress().nextItem.itemName, "None");
    EXPECT_EQ(EndItemState::nextItem.itemName, "None") << "the lab shows no unlock button";
    ASSERT_NO_FATAL_FAILURE(Win());
    EndItemManager& p = Progress();
    EXPECT_FALSE(p.fillController->gameObject().activeSelf());
    EXPECT_TRUE(Shown(p.buttonContinue));
    EXPECT_FALSE(Shown(p.buttonGet) || Shown(p.buttonGetWithAds) || Shown(p.buttonNoThanks));
}

// Two items at the same effective level: the earlier in the list is the target first.
TEST_F(EndItemScene, OfTwoItemsAtOneLevelTheEarlierIsTheTargetFirst) {
    items = {MakeItem("None", 0), MakeItem(kA, 4), MakeItem(kB, 3, true), MakeItem(kC, 4)};
    Open(1);
    EXPECT_EQ(Progress().nextItem.itemName, kA);
    EndItemState::haveItems = {kA};
    Open(1);
    EXPECT_EQ(Progress().nextItem.itemName, kB);
}

// Bought in the lab: owned and on disk at once; the next item becomes the target, the bought one the
// starting point, and the next bar starts as many levels earlier as lie between the two. A reward granted
// twice buys nothing more.
TEST_F(EndItemScene, BuyingTheTargetInTheLabMovesTheProgressOn) {
    items = WalkThroughItems();
    Open(1);
    ASSERT_EQ(EndItemState::nextItem.itemName, kA);
    ASSERT_TRUE(LabHooks::unlock(kA));
    ASSERT_TRUE(LabHooks::unlock(kA));
    EndItemManager& p = Progress();
    EXPECT_EQ(p.nextItem.itemName, kB);
    EXPECT_EQ(p.preItem.itemName, kA);
    EXPECT_EQ(EndItemState::nextItem.itemName, kB);
    EXPECT_EQ(EndItemState::nextItem.unlockLevel, 6);
    const StandardAssets::Data saved = Saved();
    EXPECT_EQ(saved.haveItems, std::vector<std::string>{kA});
    EXPECT_EQ(saved.saveNextID, 2);
    EXPECT_EQ(saved.savePreID, 1);
    EXPECT_EQ(saved.counter, 3) << "moved back by B's 6 - A's 3, once";
}

// A damaged save or a shorter list: saved indices outside the list are reported and searched afresh.
TEST_F(EndItemScene, SavedIndicesOutsideTheListAreSearchedAfresh) {
    items = WalkThroughItems();
    EndItemState::saveNextID = 40;
    EndItemState::savePreID = -7;
    engine::LogCapture log;
    Open(4);
    EXPECT_TRUE(log.Contains("saved end item index 40"));
    EXPECT_TRUE(log.Contains("saved end item index -7"));
    EXPECT_EQ(EndItemState::saveNextID, 2);
    EXPECT_EQ(EndItemState::savePreID, 1);
    EXPECT_EQ(Progress().nextItem.itemName, kB);
}

TEST(EndItemSearch, IndicesOfTheNextValueAboveAndTheLastAtOrBelow) {
    struct Case {
        std::vector<std::int32_t> list;
        std::int32_t level;
        std::int32_t next;
        std::int32_t pre;
    };
    for (const Case& c :
         {Case{{0, 3, 6, 10}, 0, 1, 0}, Case{{0, 3, 6, 10}, 3, 2, 1}, Case{{0, 3, 6, 10}, 9, 3, 2},
          Case{{0, 3, 6, 10}, 10, 0, 3},  // nothing above: the first entry
          Case{{0, 5, 2}, 1, 2, 0},       // the lowest above
          Case{{0, 5, 5}, 1, 1, 0},       // ties above: the first
          Case{{}, 4, 0, 0}}) {
        EndItemManager::nextLevel = 0;
        EndItemManager::preLevel = 0;
        std::int32_t next = -1, pre = -1;
        EndItemManager::SendMeAnIndexArray(std::span<const std::int32_t>(c.list), c.level, next, pre);
        EXPECT_EQ(next, c.next) << "level " << c.level;
        EXPECT_EQ(pre, c.pre) << "level " << c.level;
    }
    EndItemManager::nextLevel = 0;
    EndItemManager::preLevel = 0;
}

// The bar's two fills: before and after the level, both 0 when the bar has no length.
TEST(EndItemBar, FillsBeforeAndAfterTheLevel) {
    struct Case {
        int pre, next, current;
        float preP, nextP;
    };
    for (const Case& c :
         {Case{0, 3, 1, 0.0f, 1.0f / 3.0f}, Case{3, 6, 6, 2.0f / 3.0f, 1.0f}, Case{3, 6, 7, 1.0f, 1.0f},
          Case{6, 10, 7, 0.0f, 0.25f}, Case{5, 5, 6, 0.0f, 0.0f}, Case{7, 7, 7, 0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(FillController::InverseLerp(c.pre, c.next, c.current - 1), c.preP);
        EXPECT_FLOAT_EQ(FillController::InverseLerp(c.pre, c.next, c.current), c.nextP);
    }
}

// The label is the integer part of the percentage for every fill a bar of up to 40 levels can show, never
// rounded up, never above 100.
TEST(EndItemBar, TheLabelIsTheIntegerPartOfThePercentage) {
    for (int n = 1; n <= 40; ++n)
        for (int k = 0; k <= n; ++k)
            EXPECT_EQ(FillController::Percent(FillController::InverseLerp(0, n, k)), 100 * k / n)
                << k << " of " << n;
    EXPECT_EQ(FillController::Percent(0.669f), 66);
    EXPECT_EQ(FillController::Percent(1.5f), 100);
    EXPECT_EQ(FillController::Percent(-0.2f), 0);
}

}  // namespace
}  // namespace GenoSprint::testing
