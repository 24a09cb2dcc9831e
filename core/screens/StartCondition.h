#pragma once
// StartCondition: the "TAP TO START" hint of the lab. The image behind the text belongs to the Amur design.
#include "platform/object/Component.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace StandardAssets {

class StartCondition : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<StartCondition> scr;

    engine::Text* text = nullptr;
    engine::Image* image = nullptr;

    void Awake() override { scr = this; }
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }
    void Start() override { Init(); }

    void Init();
    void SetVersion();
    /// While the start pad is not ready the hint waits hidden, so that it never asks for a tap that does
    /// not start.
    void SetWaiting(bool wait);

private:
    bool waiting_ = false;
};

}  // namespace StandardAssets
