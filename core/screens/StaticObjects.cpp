/*
 * Switches screens by setting the active state of seven canvases from one row of a fixed table.
 * Each Open method hands its row to Show, which finds the canvases through CanvasChecker::scr, so
 * that singleton has to be set before a screen is opened.
 */
#include "core/screens/StaticObjects.h"

#include "core/screens/CanvasChecker.h"
#include "platform/core/Log.h"

namespace StandardAssets {

namespace {

// Which canvases a screen shows. Shop and chest are touched only when the scene has them.
struct Screen {
    // The rows below are filled by position, so a new or moved field means editing each of them.
    bool game, menu, settings, level, coins, shop, chest;
};

// The menu and the game both keep the level and coins canvases, so switching between them swaps
// just menu and game.
constexpr Screen kMenu{false, true, false, true, true, false, false};
constexpr Screen kGame{true, false, false, true, true, false, false};
constexpr Screen kSettings{false, false, true, false, false, false, false};
constexpr Screen kShop{false, false, false, false, true, true, false};
constexpr Screen kChest{false, false, false, false, true, false, true};

void SetActive(const engine::Ref<engine::GameObject>& canvas, bool active) {
    if (canvas) canvas->SetActive(active);
}

void Show(const Screen& screen) {
    CanvasChecker* canvases = CanvasChecker::scr;
    if (canvases == nullptr) {
        engine::Log::Error("SA: no CanvasChecker in the scene; the screen is not switched");
        return;
    }
    SetActive(canvases->game, screen.game);
    SetActive(canvases->menu, screen.menu);
    SetActive(canvases->settings, screen.settings);
    SetActive(canvases->level, screen.level);
    SetActive(canvases->coins, screen.coins);
    SetActive(canvases->shop, screen.shop);
    SetActive(canvases->chest, screen.chest);
}

}  // namespace

void StaticObjects::OpenMenu() {
    Show(kMenu);
}
void StaticObjects::OpenGame() {
    Show(kGame);
}
void StaticObjects::OpenSettings() {
    Show(kSettings);
}
void StaticObjects::OpenShop() {
    Show(kShop);
}
void StaticObjects::OpenChest() {
    Show(kChest);
}

}  // namespace StandardAssets
