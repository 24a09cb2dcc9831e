#pragma once
// The unlock progress towards the next DNA. Every won level moves a bar on the win panel towards the next
// item of the end item list; when it is full the item is owned, or, for items shown twice, first offered for
// a rewarded ad and given for free one level later. The lab's unlock button buys the item early.
//
// EndItemManager keeps the list and picks the target and the bar's starting point; FillController animates
// the bar. The owned items and the saved counters are EndItemState's (core/save), which the lab reads too.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace StandardAssets {
class ButtonClick;
}

namespace GenoSprint::EndItem {

class FillController;

// The working values of EndItemManager's item search, every default written once.
struct EndItemSearch {
    std::int32_t nextLevel = 0;
    std::int32_t preLevel = 0;
};

class EndItemManager : public engine::Behaviour {
public:
    struct EndItem {
        std::string itemName = "None";  // a DNA member name; "None" stands for no item
        std::int32_t unlockLevel = 0;   // the level index at which the bar reaches it; 0: the no-item entry
        bool showTwice = false;         // first offered for an ad, then given one level later
        bool isEpic = false;            // its container is in the carousel's epic list
        std::shared_ptr<engine::Sprite> spriteBack;
        std::shared_ptr<engine::Sprite> spriteFront;
    };

    static inline engine::SceneSingleton<EndItemManager> scr;
    /// Working values of the search (0: none yet); a fresh set when the manager goes, before each lab unlock
    /// and between sessions.
    static inline EndItemSearch search;
    static inline std::int32_t& nextLevel = search.nextLevel;
    static inline std::int32_t& preLevel = search.preLevel;

    // Scene data.
    engine::Ref<FillController> fillController;
    engine::Ref<engine::GameObject> buttonGet;
    engine::Ref<engine::GameObject> buttonGetWithAds;
    engine::Ref<engine::GameObject> buttonContinue;
    engine::Ref<engine::GameObject> buttonNoThanks;
    engine::Ref<StandardAssets::ButtonClick> buttonWithAd;  // the click source of buttonGetWithAds
    std::vector<EndItem> endItems;                          // the no-item entry first

    EndItem nextItem;  // the target
    EndItem preItem;   // the starting point
    bool showT = false;

    /// The placement of the rewarded ad of buttonGetWithAds begins with this, followed by the item's name.
    static constexpr std::string_view kAdPlacementPrefix = "unlock_end_";

    static bool HaveItem(std::string_view n);
    /// Bought in the lab: owned, the next item becomes the target, saved.
    void Unlock(std::string_view n);
    /// Bought on the win panel: owned one level early; the next bar starts one level earlier. Saved.
    void UnlockFill(std::string_view n);
    /// After a won level, with the level index just reached: gives the item when due and fills the bar.
    void StartFill(std::int32_t currentLevel);
    void SetupItem(const std::shared_ptr<engine::Sprite>& backSprite,
                   const std::shared_ptr<engine::Sprite>& frontSprite);
    /// nextID: index of the smallest value above currentLevel; preID: of the largest at or below it (0 when
    /// none; ties go to the first). Continues from nextLevel / preLevel as the item search does.
    static void SendMeAnIndexArray(std::span<const std::int32_t> list, std::int32_t currentLevel,
                                   std::int32_t& nextID, std::int32_t& preID);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The end of the bar's fill: the buttons of the outcome (continue, get, or the ad offer).
    void ShowOutcome(float preP, float nextP);

private:
    void CheckNextItem(std::int32_t currentLevel);
    void CheckFirstFreeDNA();
    void ClickGetWithAds();
    /// The saved indices point into the list; a damaged save or a shorter list gets them searched afresh.
    void RepairSavedIndices();
    static void Show(const engine::Ref<engine::GameObject>& button, bool shown);
};

class FillController : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Image> imgFillBack;
    engine::Ref<engine::Image> imgFill;  // drawn with a fill amount 0..1
    engine::Ref<engine::Text> txtPercent;

    float preP = 0.0f;   // fill before this level
    float nextP = 0.0f;  // fill after this level
    bool fill = false;   // the animation runs
    float cFill = 0.0f;  // the fill shown now
    float t = 0.0f;      // seconds since the fill started
    std::string percent = "%";

    void SetupSprites(const std::shared_ptr<engine::Sprite>& backSprite,
                      const std::shared_ptr<engine::Sprite>& frontSprite);
    void StartFill(std::int32_t pre, std::int32_t next, std::int32_t current);
    void Update() override;

    /// (v - a) / (b - a) clamped to 0..1; 0 when a equals b.
    static float InverseLerp(std::int32_t a, std::int32_t b, std::int32_t v);
    /// The label's number for a fill: the integer part of the percentage, 0..100.
    static int Percent(float fillAmount);

private:
    void Show(float fillAmount);
    void FillDone();
    int shownPercent_ = -1;
};

}  // namespace GenoSprint::EndItem
