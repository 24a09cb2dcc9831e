// The session facade: level start and end, the level counter, the scene reload behind the fade, haptics and
// small colour and screen utilities.
#include "core/SA.h"

#include <cmath>

#include "core/Config.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/boot/Initialize.h"
#include "core/save/SaveFile.h"
#include "core/session/CameraScale.h"
#include "core/session/GameScript.h"
#include "core/session/SessionHooks.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Screen.h"

namespace StandardAssets {

using engine::Log;

void SA::Hooks::Clear() {
    connected = {};
}

// [SECTION] level flow

void SA::StartGame() {
    if (GameScript::scr == nullptr) {
        Log::Error("SA: StartGame outside the game scene; no level flow object");
        return;
    }
    GameScript::scr->StartGame();
}

void SA::End(bool levelWin, float delay) {
    Hide::isGame = false;
    if (Hooks::levelEnd) Hooks::levelEnd(levelWin);
    Values::levelCompleted = levelWin;
    if (GameScript::scr != nullptr)
        GameScript::scr->End(delay);
    else
        Log::Error("SA: End outside the game scene; no result panel is shown");
    SendEvents(EventType::LevelFinish, 0);
}

void SA::AddLevel() {
    ++Values::currentLevel;
    Hide::Save();
}

bool SA::IsGame() {
    return Hide::isGame;
}

bool SA::IsGame(bool ready) {
    Hide::isGame = ready;
    return Hide::isGame;
}

int SA::GetLevel() {
    return Values::currentLevel;
}

std::string SA::GetLevelText() {
    return LevelTextFor(Values::currentLevel + 1);
}

std::string SA::LevelTextFor(int levelNumber) {
    return Config::GameSettings.EndPanel.levelName + " " + std::to_string(levelNumber);
}

void SA::SetFill(float fill) {
    Values::fillBar = fill;
    if (Hooks::showFillBar) Hooks::showFillBar();
}

void SA::Stages(int stagesCount) {
    if (Hooks::stages) Hooks::stages(stagesCount);
}

void SA::ActivateNextStage() {
    if (Hooks::activateNextStage) Hooks::activateNextStage();
}

void SA::SendEvents(EventType eventType, int level) {
    if (Hooks::sendEvents) Hooks::sendEvents(eventType, level);
}

void SA::Hide::CheckFirstStart() {
    if (!Values::firstStart) return;
    SendEvents(EventType::FirstTimeStart, 0);
    Values::firstStart = false;
}

// [SECTION] save file

namespace {
// The save lives in the platform's persistent data folder. Re-set only when it changed, so that the save
// file keeps its memory of an unreadable file it must keep aside.
void UsePersistentDataFolder() {
    const std::string& folder = engine::Application::persistentDataPath();
    if (SaveFile::Folder() != folder) SaveFile::SetFolder(folder);
}
}  // namespace

void SA::Hide::Save() {
    UsePersistentDataFolder();
    SaveFile::Save();
}

void SA::Hide::Load() {
    UsePersistentDataFolder();
    SaveFile::Load();
}

bool SA::Hide::CheckPrivacyPolicy() {
    return Values::privacyPolicyAccepted;
}

// [SECTION] scene reload behind the fade

void SA::LoadScene(int scene, engine::Action action) {
    if (scene == -1) scene = engine::SceneManager::activeSceneIndex();
    const bool replacesRegistered = static_cast<bool>(action);
    if (!replacesRegistered) {
        action = [scene] {
            if (Hooks::nextScene) Hooks::nextScene();
            engine::SceneManager::LoadScene(scene);
        };
    }
    Fade* fade = Fade::scr;
    // Every scene is built with a fade; without one the switch still happens, only uncovered.
    if (fade == nullptr) {
        Log::Error("SA: no scene fade; switching scenes without covering the screen");
        action();
        return;
    }
    if (replacesRegistered) fade->completionEvent.RemoveAll();
    fade->completionEvent.Add(std::move(action));
    fade->StartFade(false);
}

// [SECTION] utilities

float SA::CameraScale() {
    return CameraScaleFor(MainCameraAspect(), engine::Screen::width(), engine::Screen::height());
}

engine::Color SA::GetColor(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

engine::Color SA::GetColor(float h, float s, float v, float alpha) {
    return engine::Color::HSVToRGB(h / 360.0f, s / 100.0f, v / 100.0f).WithAlpha(alpha / 100.0f);
}

}  // namespace StandardAssets
