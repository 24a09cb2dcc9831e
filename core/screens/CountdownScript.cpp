/*
 * Runs a timed countdown on a text. StartCountdown resets the shared state and shows the first
 * digit, Update then advances it step by step, and the last step runs the completion actions and
 * schedules the fade. Start has to come before StartCountdown, because it finds the text and
 * records the colour that each countdown restores.
 */
#include "core/screens/CountdownScript.h"

#include <string>

#include "core/session/UiSounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/object/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

namespace {
constexpr engine::NameHash kBounce = engine::HashName("bounce");
constexpr const char* kDigits[] = {"0", "1", "2", "3"};
}  // namespace

void CountdownScript::Start() {
    scr = this;
    anim = gameObject().GetComponent<engine::Animator>();
    if (transform().childCount() > 0)
        txt = transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
    if (txt == nullptr) {
        engine::Log::Error("SA: the countdown '" + gameObject().name() + "' has no text on its first child");
        return;
    }
    startColor = txt->color;
}

void CountdownScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

// A restart begins a full first step, whatever time the interrupted countdown had run.
void CountdownScript::StartCountdown() {
    if (txt != nullptr) txt->gameObject().SetActive(true);
    number = 3;
    isCountdown = true;
    time = 0.0f;
    Show(kDigits[3]);
    UiSounds::Play(UiSound::CountdownBeep);
    Bounce();
    fade = false;
    colorNow = startColor;
    if (txt != nullptr) txt->color = colorNow;
}

void CountdownScript::StartFade() {
    // A fade still pending from the previous "GO!" can arrive after a restart; the check drops it,
    // so the new digits stay visible.
    if (!isCountdown) fade = true;
}

void CountdownScript::Update() {
    const float dt = engine::Time::deltaTime();
    if (isCountdown) CountdownStep(dt);
    if (fade) FadeStep(dt);
}

void CountdownScript::CountdownStep(float dt) {
    time += dt;
    if (time < kStepSeconds) return;
    // From 3, the steps at 0.8 s and 1.6 s show 2 and 1; at about 2.4 s number is 1, so "GO!"
    // follows and 0 is never shown.
    if (number < 2) {
        Show("GO!");
        UiSounds::Play(UiSound::CountdownGo);
        isCountdown = false;
        completionEvent.InvokeOnceThenClear();
        Invoke<&CountdownScript::StartFade>(kFadeDelay);
    } else {
        --number;
        Show(kDigits[number]);
        UiSounds::Play(UiSound::CountdownBeep);
    }
    Bounce();
    // The overshoot is dropped, so a long frame cannot skip a digit.
    time = 0.0f;
}

void CountdownScript::FadeStep(float dt) {
    // At 6 alpha per second, a fade from 1 takes about 0.17 s.
    colorNow.a = engine::Mathf::MoveTowards(colorNow.a, 0.0f, kFadeSpeed * dt);
    if (txt != nullptr) txt->color = colorNow;
    if (colorNow.a <= 0.0f) fade = false;
}

void CountdownScript::Show(const char* text) {
    if (txt != nullptr) txt->SetText(text);
}

void CountdownScript::Bounce() {
    if (anim != nullptr) anim->Play(kBounce, -1, 0.0f);
}

}  // namespace StandardAssets
