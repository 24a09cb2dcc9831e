/*
 * Carries one level from start to reload: StartGame opens the game screen and copies the design's
 * objects into currentVersion, End waits and shows a panel from that copy, and Option reloads the
 * scene. StartGame therefore has to come before End. Time and outcome travel through Values.
 */
#include "core/session/GameScript.h"

#include "core/Config.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/screens/CanvasChecker.h"
#include "core/screens/StaticObjects.h"
#include "core/screens/VersionVariants.h"
#include "core/session/SessionHooks.h"
#include "platform/runtime/Time.h"

namespace StandardAssets {

using engine::RealSeconds;
using engine::Task;

void GameScript::Awake() {
    scr = this;
}

void GameScript::OnDestroy() {
    // Values is static and outlives the scene, so without this reset the next level would go on
    // counting from the old time.
    Values::neededTime = 0.0f;
    Values::levelCompleted.reset();
    Values::fillBar = 0.0f;
    if (scr == this) scr = nullptr;
}

void GameScript::LateUpdate() {
    // Unscaled time keeps the count in real seconds whatever the time scale is.
    if (SA::Hide::isGame) Values::neededTime += engine::Time::unscaledDeltaTime();
}

void GameScript::StartGame() {
    if (StaticObjects::scr != nullptr) StaticObjects::scr->OpenGame();
    SA::Hide::CheckFirstStart();
    SA::IsGame(true);
    ChooseVersion();
    if (SA::Hooks::levelStart) SA::Hooks::levelStart();
}

// A version value outside the four variants plays with Amur's objects, so the level still ends on a panel
// the player can leave.
void GameScript::ChooseVersion() {
    Version* chosen = VariantOf(Config::DesignSettings.version, Amur, Koala, Viper, Cat);
    currentVersion = chosen != nullptr ? *chosen : Amur;
    for (const Version* variant : {&Amur, &Koala, &Viper, &Cat})
        if (variant->version) variant->version->SetActive(false);
    if (currentVersion.version) currentVersion.version->SetActive(true);
}

void GameScript::End(float delay) {
    StartCoroutine(EndOfLevel(delay));
}

Task GameScript::EndOfLevel(float delay) {
    co_await RealSeconds{delay};
    // Without a stored outcome no panel appears, but the level canvas below is still hidden.
    if (Values::levelCompleted.has_value()) {
        if (*Values::levelCompleted) {
            // Raises the level before the fill hook reads it: a win at currentLevel 4 passes 5.
            SA::AddLevel();
            if (SA::Hooks::startFill) SA::Hooks::startFill(Values::currentLevel);
            if (currentVersion.winPanel) currentVersion.winPanel->SetActive(true);
        } else if (currentVersion.losePanel) {
            currentVersion.losePanel->SetActive(true);
        }
    }
    if (CanvasChecker::scr != nullptr && CanvasChecker::scr->level)
        CanvasChecker::scr->level->SetActive(false);
}

void GameScript::Option(float t) {
    if (t == 0.0f) {
        // The index -1 stands for the active scene.
        SA::LoadScene(-1);
        return;
    }
    StartCoroutine(ReloadAfter(t));
}

Task GameScript::ReloadAfter(float t) {
    co_await RealSeconds{t};
    SA::LoadScene(-1);
}

}  // namespace StandardAssets
