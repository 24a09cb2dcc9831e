/*
 * Picks which entry of the end item list the player works towards and animates the win panel's bar
 * up to it. CheckNextItem finds the target and a starting point through the static search values,
 * which keep their contents between calls and so must be cleared before a new search. StartFill
 * gives the item when it is due and hands the level range to FillController, whose Update runs the
 * fill and reports back through ShowOutcome, where the buttons are chosen. Ownership, the saved
 * indices and the counter that moves the bar's start back live in EndItemState, so changes to them
 * are followed by Save.
 */
#include "rewards/EndItemManager.h"

#include <algorithm>
#include <charconv>

#include "core/SA.h"
#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "core/session/GameScript.h"
#include "lab/ContainerHolder.h"
#include "monetization/AdScript.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "uikit/Buttons.h"

namespace GenoSprint::EndItem {

using StandardAssets::Values;

namespace {

constexpr std::size_t kFreeStartingDnas = 2;

void Save() {
    StandardAssets::SA::Hide::Save();
}

// One candidate of the search, u being its effective level: above the current level it becomes the target
// when it is lower than any before (the first of equals wins); at or below it becomes the starting point
// when it is higher than any before. preLevel 0 counts as none yet, so every entry at level 0 replaces the
// one before it.
void Consider(std::int32_t k, std::int32_t u, std::int32_t currentLevel, bool canBeTarget,
              std::int32_t& target, std::int32_t& start) {
    // These refer to the shared search values, so a candidate is compared with those of earlier
    // calls too. From a cleared search, levels 0, 1, 3, 5 at current level 3 give target 3 (level
    // 5) and start 2 (level 3).
    std::int32_t& nextLevel = EndItemManager::nextLevel;
    std::int32_t& preLevel = EndItemManager::preLevel;
    if (u > currentLevel && canBeTarget && (nextLevel == 0 || u < nextLevel)) {
        nextLevel = u;
        target = k;
    }
    if (u <= currentLevel && (preLevel == 0 || preLevel < u)) {
        preLevel = u;
        start = k;
    }
}

// An item shown twice counts one level higher until it is owned. At unlock level 3 and current
// level 3 it has effective level 4, so it remains a target for the level after its ad offer.
std::int32_t EffectiveLevel(const EndItemManager::EndItem& item, bool owned) {
    return item.unlockLevel + (item.showTwice && !owned ? 1 : 0);
}

// Unlike EffectiveLevel this ignores ownership, because StartFill also needs the extra level for a
// starting item that is already owned.
std::int32_t ShowTwiceBonus(const EndItemManager::EndItem& item) {
    return item.showTwice ? 1 : 0;
}

}  // namespace

// [SECTION] ownership

bool EndItemManager::HaveItem(std::string_view n) {
    return EndItemState::HaveItem(n);
}

// The counter is set to 1 even if the item was owned already, but the sound needs a new item. No
// new search runs here, so nextItem still names the item just given.
void EndItemManager::UnlockFill(std::string_view n) {
    if (EndItemState::AddItem(n)) SoundManager::PlaySound(SoundManager::SoundType::Unlock, 0.7f, 1.0f, 0.0f);
    EndItemState::counter = 1;
    Save();
}

// Once owned, an item is not bought again: a reward reported twice must not move the next bar back twice.
void EndItemManager::Unlock(std::string_view n) {
    if (!EndItemState::AddItem(n)) {
        engine::Log::Info("SA: " + std::string(n) + " is owned already; nothing to unlock");
        return;
    }
    SoundManager::PlaySound(SoundManager::SoundType::Unlock, 0.7f, 1.0f, 0.0f);
    // Without the reset the old nextLevel would hide the new target: after buying the item at
    // level 3, a candidate at level 5 is not below 3 and would be passed over.
    search = {};
    CheckNextItem(Values::currentLevel);
    SetupItem(nextItem.spriteBack, nextItem.spriteFront);
    // The purchase has become the starting point if it was the saved target. Bought at level 5
    // with the next item at 8, the counter grows by 3 and, if the item is not shown twice and the
    // counter was 0, the next bar starts from 2 instead of 5.
    if (preItem.itemName == n) EndItemState::counter += nextItem.unlockLevel - preItem.unlockLevel;
    Save();
}

// [SECTION] the search for target and starting point

void EndItemManager::SendMeAnIndexArray(std::span<const std::int32_t> list, std::int32_t currentLevel,
                                        std::int32_t& nextID, std::int32_t& preID) {
    // Index 0 doubles as the answer for nothing found. After a cleared search, {0, 2, 4, 6} at
    // level 3 gives nextID 2 and preID 1.
    nextID = 0;
    preID = 0;
    for (std::size_t k = 0; k < list.size(); ++k)
        Consider(static_cast<std::int32_t>(k), list[k], currentLevel, true, nextID, preID);
}

void EndItemManager::CheckNextItem(std::int32_t currentLevel) {
    // With no entries there is nothing to index, so the published target is emptied as well and
    // the saved indices are left alone.
    if (endItems.empty()) {
        nextItem = {};
        preItem = {};
        EndItemState::nextItem = {};
        EndItemState::nextIsEpic = false;
        return;
    }
    std::int32_t target = 0;
    std::int32_t start = 0;
    for (std::size_t k = 0; k < endItems.size(); ++k) {
        const EndItem& item = endItems[k];
        // Owned items cannot be the target but can still be the starting point.
        const bool owned = HaveItem(item.itemName);
        Consider(static_cast<std::int32_t>(k), EffectiveLevel(item, owned), currentLevel, !owned, target,
                 start);
        showT = item.showTwice;
    }
    // Must come before the saved indices are used as subscripts below.
    RepairSavedIndices();
    if (EndItemState::saveNextID == -1) EndItemState::saveNextID = target;
    // Once the saved target is owned it becomes the starting point and the fresh target takes its
    // place. With saved target 2 now owned and a search result of 3, the saved pair becomes start
    // 2, target 3. Until then the saved starting point stays, so the bar does not change its
    // origin from level to level.
    if (HaveItem(endItems[static_cast<std::size_t>(EndItemState::saveNextID)].itemName)) {
        EndItemState::savePreID = EndItemState::saveNextID;
        EndItemState::saveNextID = target;
    }
    if (EndItemState::savePreID == -1) EndItemState::savePreID = start;
    nextItem = endItems[static_cast<std::size_t>(target)];
    preItem = endItems[static_cast<std::size_t>(EndItemState::savePreID)];
    EndItemState::nextItem = {nextItem.itemName, nextItem.unlockLevel};
    EndItemState::nextIsEpic = nextItem.isEpic;
}

void EndItemManager::RepairSavedIndices() {
    const auto size = static_cast<std::int32_t>(endItems.size());
    for (std::int32_t* saved : {&EndItemState::saveNextID, &EndItemState::savePreID}) {
        // -1 is valid and means not chosen yet; CheckNextItem replaces it. With 10 entries, 9 is
        // kept while 10 or -2 is reset to -1.
        if (*saved >= -1 && *saved < size) continue;
        engine::Log::Warning("SA: saved end item index " + std::to_string(*saved) + " is outside the " +
                             std::to_string(size) + " end items; searched afresh");
        *saved = -1;
    }
}

// [SECTION] the scene's progress

void EndItemManager::Awake() {
    // The search runs here so that nextItem is ready when Start passes its sprites to the bar;
    // endItems has to be filled before this.
    scr = this;
    CheckNextItem(Values::currentLevel);
}

void EndItemManager::Start() {
    CheckFirstFreeDNA();
    if (StandardAssets::ButtonClick* click = buttonWithAd.get()) {
        // Clearing first leaves this handler as the click's sole listener. It holds a Ref, so a
        // click after the manager is gone does nothing.
        click->onClick.RemoveAll();
        click->onClick.Add([self = engine::Ref<EndItemManager>(this)] {
            if (EndItemManager* manager = self.get()) manager->ClickGetWithAds();
        });
    }
    SetupItem(nextItem.spriteBack, nextItem.spriteFront);
}

void EndItemManager::OnDestroy() {
    search = {};
    // If scr already names another manager, the published target is that one's and must not be
    // emptied.
    if (scr != this) return;
    scr = nullptr;
    EndItemState::nextItem = {};  // a lab without the progress shows no unlock button
    EndItemState::nextIsEpic = false;
}

// The first two containers of the common list are open from the first level; owning them lets the rivals
// be equipped with them too.
void EndItemManager::CheckFirstFreeDNA() {
    const ContainerHolder* carousel = ContainerHolder::scr;
    if (carousel == nullptr) {
        engine::Log::Warning("SA: no carousel in the scene; the free starting DNAs are not given");
        return;
    }
    // The second bound covers a carousel with fewer than two common containers. AddItem reports
    // whether the item is new, so later scenes do not save again.
    for (std::size_t i = 0; i < kFreeStartingDnas && i < carousel->containersCommon.size(); ++i)
        if (EndItemState::AddItem(ToString(carousel->containersCommon[i]->dna))) Save();
}

void EndItemManager::ClickGetWithAds() {
    // The name is copied at the click, so the reward goes to the item that was offered even if
    // nextItem changes while the ad runs.
    const std::string item = nextItem.itemName;
    StandardAssets::AdScript::StartReward(
        std::string(kAdPlacementPrefix) + item,
        [self = engine::Ref<EndItemManager>(this), item] {
            EndItemManager* manager = self.get();
            if (manager == nullptr) return;
            manager->UnlockFill(item);
            if (StandardAssets::GameScript* flow = StandardAssets::GameScript::scr)
                flow->Option(0.0f);
            else
                engine::Log::Error(
                    "SA: the end item offer found no level flow; the next level is not loaded");
            Show(manager->buttonGetWithAds, false);
            Show(manager->buttonNoThanks, false);
        },
        {});
}

void EndItemManager::SetupItem(const std::shared_ptr<engine::Sprite>& backSprite,
                               const std::shared_ptr<engine::Sprite>& frontSprite) {
    // Level 0 marks the no-item entry, which the search also yields when no target is left. No bar
    // will finish and bring up a button then, so the continue button is shown at once.
    if (nextItem.unlockLevel != 0) {
        if (FillController* bar = fillController.get()) bar->SetupSprites(backSprite, frontSprite);
        return;
    }
    if (FillController* bar = fillController.get()) bar->gameObject().SetActive(false);
    Show(buttonContinue, true);
}

void EndItemManager::StartFill(std::int32_t currentLevel) {
    // An ordinary item at level 5 is given on reaching 5, one shown twice on reaching 6. At 5 the
    // latter has a full bar but is still unowned, which leads to the ad offer.
    if (currentLevel == nextItem.unlockLevel + ShowTwiceBonus(nextItem) && !HaveItem(nextItem.itemName) &&
        EndItemState::AddItem(nextItem.itemName)) {
        SoundManager::PlaySound(SoundManager::SoundType::Unlock, 0.7f, 1.0f, 0.0f);
        Save();
    }
    // The counter pulls the start back; the end leaves out the target's extra level, so an item
    // shown twice fills its bar at the offer.
    const std::int32_t from = preItem.unlockLevel + ShowTwiceBonus(preItem) - EndItemState::counter;
    if (FillController* bar = fillController.get()) bar->StartFill(from, nextItem.unlockLevel, currentLevel);
}

void EndItemManager::ShowOutcome(float preP, float nextP) {
    if (nextP < 1.0f) {
        Show(buttonContinue, true);
        return;
    }
    // A bar that was full before this level means the second showing, where the item has been
    // given. The exact comparison works because InverseLerp clamps to 1. The counter has served
    // its bar by now and is cleared for the next one.
    if (preP == 1.0f || (!nextItem.showTwice && Values::currentLevel == nextItem.unlockLevel)) {
        EndItemState::counter = 0;
        Save();
        Show(buttonGet, true);
        return;
    }
    Show(buttonGetWithAds, true);
    Show(buttonNoThanks, true);
}

void EndItemManager::Show(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (engine::GameObject* object = button.get()) object->SetActive(shown);
}

// [SECTION] the bar

float FillController::InverseLerp(std::int32_t a, std::int32_t b, std::int32_t v) {
    return engine::Mathf::InverseLerp(static_cast<float>(a), static_cast<float>(b), static_cast<float>(v));
}

// The fills are ratios of small level counts; the tolerance keeps one that is a whole percentage (7 of 25 =
// 28 %) from showing one less through the float product (27.99998).
int FillController::Percent(float fillAmount) {
    return std::clamp(static_cast<int>(fillAmount * 100.0f + 1e-3f), 0, 100);
}

void FillController::SetupSprites(const std::shared_ptr<engine::Sprite>& backSprite,
                                  const std::shared_ptr<engine::Sprite>& frontSprite) {
    if (engine::Image* back = imgFillBack.get()) back->sprite = backSprite;
    if (engine::Image* front = imgFill.get()) front->sprite = frontSprite;
}

void FillController::StartFill(std::int32_t pre, std::int32_t next, std::int32_t current) {
    fill = true;
    t = 0.0f;
    // The fill runs from the previous level's share to this one's. From 2 to 5 at level 4 it goes
    // from 1/3 to 2/3, so the label climbs from 33 to 66.
    preP = InverseLerp(pre, next, current - 1);
    nextP = InverseLerp(pre, next, current);
    Show(preP);
    engine::Log::Info("SA: end item bar from level " + std::to_string(pre));
    engine::Log::Info("SA: end item bar to level " + std::to_string(next));
}

// The bar is a UI animation: it runs in real time, whatever the race left the time scale at.
void FillController::Update() {
    if (!fill) return;
    t += engine::Time::unscaledDeltaTime();
    // The fill takes one second; the cap keeps a long last frame from overshooting nextP.
    Show(preP + (nextP - preP) * engine::Mathf::Min(t, 1.0f));
    if (t >= 1.0f) FillDone();
}

void FillController::Show(float fillAmount) {
    cFill = fillAmount;
    if (engine::Image* front = imgFill.get()) front->SetFillAmount(cFill);
    const int shown = Percent(cFill);
    // Most frames leave the whole percentage unchanged, so the label is rewritten when the number
    // differs. The initial -1 lets the first value through.
    if (shown == shownPercent_) return;
    shownPercent_ = shown;
    engine::Text* label = txtPercent.get();
    if (label == nullptr) return;
    // Short enough for the string's own buffer: the label changes without touching the heap.
    char digits[8];
    // Percent stays within 0..100, so three digits at most are written; to_chars adds no
    // terminator, hence the string is built from the range.
    const auto end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
    label->SetText(std::string(digits, end) + percent);
}

void FillController::FillDone() {
    // Cleared before the outcome is shown, so Update does not report the same fill again.
    fill = false;
    if (EndItemManager* manager = EndItemManager::scr)
        manager->ShowOutcome(preP, nextP);
    else
        engine::Log::Warning("SA: the end item bar filled without its progress; no button is shown");
}

}  // namespace GenoSprint::EndItem
