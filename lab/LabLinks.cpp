#include "lab/LabLinks.h"

#include "platform/runtime/Screen.h"

namespace GenoSprint::LabLinks {

InputScale GetInputScale() {
    return {0.01f, 720.0f / static_cast<float>(engine::Screen::width()), 1280.0f / static_cast<float>(engine::Screen::height())};
}

bool IsGame() { return false; }

bool SettingsShown() { return false; }

bool SwitchButtonPressed() { return false; }

void PlayMediumHaptic() {}

void StartReward(std::string_view, engine::Action) {}

void StartGame() {}

void StartFade(bool) {}

void OnFadeCompleted(engine::Action) {}

void StartCountdown() {}

}  // namespace GenoSprint::LabLinks
