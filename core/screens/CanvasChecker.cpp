/*
 * Sorts the canvases listed in `c` into one field per screen type as soon as the object awakes.
 * Each canvas is identified by the CanvasTypeHolder on it, and `scr` gives other code access to
 * the result. The sorting happens once, so a canvas added to `c` later is not picked up.
 */
#include "core/screens/CanvasChecker.h"

#include "core/screens/CanvasType.h"

namespace StandardAssets {

using engine::GameObject;
using engine::Ref;

void CanvasChecker::Awake() {
    scr = this;
    Classify();
}

void CanvasChecker::OnDestroy() {
    // A newer instance may have taken over `scr` in its own Awake, and that pointer must survive.
    if (scr == this) scr = nullptr;
}

// A later canvas of the same type replaces an earlier one; canvases without a type are left alone.
void CanvasChecker::Classify() {
    for (const Ref<GameObject>& canvas : c) {
        // Empty entries in the scene list are skipped.
        if (!canvas) continue;
        const auto* holder = canvas->GetComponent<CanvasTypeHolder>();
        if (holder == nullptr) continue;
        switch (holder->canvasType) {
            case CanvasType::Game:
                game = canvas;
                break;
            case CanvasType::Menu:
                menu = canvas;
                break;
            case CanvasType::Settings:
                settings = canvas;
                break;
            case CanvasType::Level:
                level = canvas;
                break;
            case CanvasType::Coins:
                coins = canvas;
                break;
            case CanvasType::Shop:
                shop = canvas;
                break;
            case CanvasType::Chest:
                chest = canvas;
                break;
            case CanvasType::None:
                break;
        }
    }
}

}  // namespace StandardAssets
