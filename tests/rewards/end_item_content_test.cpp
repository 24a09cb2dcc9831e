// The shipped end item list against the carousel it serves, and broken lists reported and made safe.
#include <gtest/gtest.h>

#include <map>

#include "lab/LabContent.h"
#include "lab/LabScene.h"
#include "platform/core/Log.h"
#include "rewards/EndItemContent.h"
#include "tests/rewards/EndItemFixture.h"

namespace GenoSprint::testing {
namespace {

using EndItem::EndItemManager;

// Entry k stands for the container at combined index k + 1, the one the unlock button stands under, and
// reaches its DNA one level before the container opens for everyone.
TEST(EndItemContentFiles, TheShippedListMatchesTheCarouselsContainers) {
    // Capturing starts before the two loads, so an error logged by either one is counted.
    engine::LogCapture log;
    const std::vector<EndItemManager::EndItem> items = EndItem::LoadShippedEndItems();
    const LabContent lab = LoadShippedLabContent();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    std::vector<ContainerEntry> combined = lab.common;
    combined.insert(combined.end(), lab.epic.begin(), lab.epic.end());
    // Item k pairs with container k + 1, so the list is one shorter than the carousel: 3 items and
    // 4 containers pair 1 with 2 and 2 with 3. Containers 0 and 1 have no item of their own.
    // ASSERT, because the loop indexes combined on the strength of this.
    ASSERT_EQ(items.size() + 1, combined.size());
    EXPECT_EQ(items[0].itemName, "None");
    EXPECT_EQ(items[0].unlockLevel, 0);
    std::map<int, std::string> atLevel;
    int shownTwice = 0, epic = 0;
    for (std::size_t k = 1; k < items.size(); ++k) {
        const EndItemManager::EndItem& item = items[k];
        const ContainerEntry& container = combined[k + 1];
        SCOPED_TRACE(item.itemName);
        EXPECT_EQ(item.itemName, ToString(container.dna));
        // A container that opens for everyone at level 7 needs its item at 6.
        EXPECT_EQ(item.unlockLevel, container.levelUnlock - 1);
        EXPECT_GT(item.unlockLevel, 0) << "0 marks the no-item entry, which the bar never fills towards";
        // The epic containers follow the common ones in combined. With 5 common ones, index 5 is
        // the first epic, which is item 4.
        EXPECT_EQ(item.isEpic, k + 1 >= lab.common.size());
        EXPECT_NE(item.spriteBack, nullptr);
        EXPECT_NE(item.spriteFront, nullptr);
        EXPECT_NE(item.spriteBack, item.spriteFront);
        // One item per effective level: none waits behind another that ties with it.
        const int level = item.unlockLevel + (item.showTwice ? 1 : 0);
        // emplace leaves an existing entry alone, so on a tie the message names the item that
        // already held the level.
        EXPECT_TRUE(atLevel.emplace(level, item.itemName).second)
            << "level " << level << ": " << atLevel[level];
        shownTwice += item.showTwice;
        epic += item.isEpic;
    }
    // The shipped list must contain at least one of each kind, or the checks on those flags would
    // have met only false.
    EXPECT_GT(shownTwice, 0);
    EXPECT_GT(epic, 0);
}

TEST(EndItemContentFiles, BrokenListsAreReportedAndKeepTheirPlaces) {
    struct Case {
        const char* text;
        std::vector<std::string> names;  // the list that results
        const char* logged;
    };
    // An entry that can't be used becomes a no-item entry instead of being dropped, since
    // positions tie items to containers. A list that lacks the leading no-item entry gets one put
    // in front, which moves DinoTail to index 1. An unknown image is only reported, and its item
    // stays.
    for (const Case& c : {
             Case{"not json", {"None"}, "parse error"},
             Case{R"({"items": []})", {"None"}, "'endItems' list"},
             Case{R"({"endItems": []})", {"None"}, "begin with the no-item entry"},
             Case{R"({"endItems": [{"itemName": "DinoTail", "unlockLevel": 2}]})",
                  {"None", "DinoTail"},
                  "begin with the no-item entry"},
             Case{R"({"endItems": [{"itemName": "None", "unlockLevel": 0},
                                   {"itemName": "Unicorn", "unlockLevel": 2},
                                   {"itemName": "DinoTail", "unlockLevel": 4}]})",
                  {"None", "None", "DinoTail"},
                  "endItems[1]: 'itemName'"},
             Case{R"({"endItems": [{"itemName": "None", "unlockLevel": 0},
                                   {"itemName": "DinoTail", "unlockLevel": -3},
                                   {"itemName": "DinoShell", "unlockLevel": 2.5},
                                   7]})",
                  {"None", "None", "None", "None"},
                  "endItems[1]: 'unlockLevel'"},
             Case{R"({"endItems": [{"itemName": "None", "unlockLevel": 0},
                                   {"itemName": "DinoTail", "unlockLevel": 4, "spriteFront": "icons/Nope"}]})",
                  {"None", "DinoTail"},
                  "names no bar image"},
         }) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so a message from an earlier list can't satisfy this one.
        engine::LogCapture log;
        const std::vector<EndItemManager::EndItem> items = EndItem::ParseEndItems(c.text, "endItems.json");
        std::vector<std::string> names;
        names.reserve(items.size());
        for (const auto& item : items) names.push_back(item.itemName);
        EXPECT_EQ(names, c.names);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("endItems.json"));
    }
}

// Playing on from the first start, taking what the panel gives and declining every offer, owns every DNA of
// the shipped list: no item waits behind another or at the level reserved for the no-item entry.
TEST_F(EndItemScene, PlayingOnReachesEveryShippedItem) {
    items = EndItem::LoadShippedEndItems();
    int lastLevel = 0;
    // An item shown twice and declined at its level is given by the next win, so play goes on past
    // the highest unlock level.
    for (const EndItemManager::EndItem& item : items) lastLevel = std::max(lastLevel, item.unlockLevel + 1);
    // Only the first level is opened here. After that, each click reloads the scene with the level
    // already raised.
    Open(0);
    for (int level = 0; level <= lastLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // An ASSERT inside Win returns only from Win, so the wrapper is needed to stop this test
        // as well.
        ASSERT_NO_FATAL_FAILURE(Win());
        // Fetched anew for each level, because the reload destroys the old manager along with its
        // scene.
        EndItemManager& p = Progress();
        // Takes a gift if there is one, otherwise declines, otherwise continues. The button that
        // offers the item for an ad is never clicked.
        engine::GameObject* next = Shown(p.buttonGet)        ? p.buttonGet.get()
                                   : Shown(p.buttonNoThanks) ? p.buttonNoThanks.get()
                                                             : p.buttonContinue.get();
        ASSERT_NO_FATAL_FAILURE(ClickAndReload(next));
    }
    for (const EndItemManager::EndItem& item : items)
        if (item.itemName != "None") {
            EXPECT_TRUE(EndItemState::HaveItem(item.itemName)) << item.itemName;
        }
}

TEST(EndItemContentFiles, BarImagesByName) {
    EXPECT_NE(EndItem::BarImage("icons/DinoTail"), nullptr);
    EXPECT_NE(EndItem::BarImage("icons/DinoTail/grey"), nullptr);
    // Asking twice must return the same image, not an equal copy, so images can be compared by
    // pointer.
    EXPECT_EQ(EndItem::BarImage("icons/DinoTail/grey"), EndItem::BarImage("icons/DinoTail/grey"));
    // A name needs the folder prefix, a known item and, if it has a suffix, exactly "grey"; the
    // no-item entry has no image.
    for (const char* bad : {"icons/None", "icons/", "DinoTail", "icons/DinoTail/gray", ""})
        EXPECT_EQ(EndItem::BarImage(bad), nullptr) << bad;
}

}  // namespace
}  // namespace GenoSprint::testing
