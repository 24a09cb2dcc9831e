#pragma once
// StaticObjects: the screen switcher. Each screen is a set of active canvases (see the table in the .cpp).
#include "platform/object/Component.h"
#include "platform/object/SceneSingleton.h"

namespace StandardAssets {

class StaticObjects : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<StaticObjects> scr;

    void Awake() override { scr = this; }
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }

    void OpenMenu();
    void OpenGame();
    void OpenSettings();
    void OpenShop();
    void OpenChest();
};

}  // namespace StandardAssets
