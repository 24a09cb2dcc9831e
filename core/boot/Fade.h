#pragma once
// Fade: the full-screen fade of every scene. Fades in when the scene starts; on request fades to opaque and
// then runs the actions registered on completionEvent (the scene switch). Every running fade holds the
// loading gate (LoadScript::maxOperation) until it reaches its target.
#include "platform/core/Action.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Image;
}

namespace StandardAssets {

class Fade : public engine::Behaviour {
public:
    /// The fade of the scene currently shown: the most recently enabled one.
    static inline engine::SceneSingleton<Fade> scr;

    engine::Image* image = nullptr;
    engine::Color color;  // r, g, b from the image
    bool fadeTo0 = false;
    engine::EventList completionEvent;
    bool animate = false;
    float alpha = 0.0f;

    void OnEnable() override { Init(); }
    void Update() override;
    void OnDestroy() override;

    void Init();
    /// true: from opaque towards transparent; false: from transparent towards opaque.
    void StartFade(bool fade);

private:
    void ApplyAlpha();
    void Finish();
};

}  // namespace StandardAssets
