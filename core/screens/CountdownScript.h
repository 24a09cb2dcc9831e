#pragma once
// CountdownScript: the 3-2-1-"GO!" countdown at the start of the race, in game time (a paused game pauses
// it). "GO!" runs the actions on completionEvent and fades out 0.75 s later.
#include <cstdint>

#include "platform/core/Action.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace StandardAssets {

class CountdownScript : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<CountdownScript> scr;

    engine::Animator* anim = nullptr;
    engine::Color startColor;
    /// Run once at "GO!" (in the game: the start of the race).
    engine::EventList completionEvent;
    std::int32_t number = 0;
    bool isCountdown = false;
    float time = 0.0f;
    /// The text of the countdown object's first child.
    engine::Text* txt = nullptr;
    bool fade = false;
    engine::Color colorNow;

    static constexpr float kStepSeconds = 0.8f;
    static constexpr float kFadeDelay = 0.75f;
    static constexpr float kFadeSpeed = 6.0f;  // alpha per second of game time

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartCountdown();
    /// Fades "GO!" out, unless a countdown is running.
    void StartFade();

private:
    void CountdownStep(float dt);
    void FadeStep(float dt);
    void Show(const char* text);
    void Bounce();
};

}  // namespace StandardAssets
