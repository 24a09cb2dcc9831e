/*
 * Awake schedules StartLoad, Update polls the held-back load and the gate, and Load releases the
 * new scene from the fade's completion action.
 */
#include "core/boot/LoadScript.h"

#include "core/SA.h"
#include "core/boot/SceneIndex.h"
#include "core/screens/VersionVariants.h"

namespace StandardAssets {

namespace {
// Background loads report 0.9 while loaded and held back.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

void LoadScript::Awake() {
    SetVersion();
    Invoke<&LoadScript::StartLoad>(kLoadDelay);
}

void LoadScript::SetVersion() {
    ShowConfiguredVariant(Amur, Koala, Viper, Cat);
}

void LoadScript::StartLoad() {
    startLoad = true;
    asyncLoad = engine::SceneManager::LoadSceneAsync(kGameScene);
    asyncLoad->allowSceneActivation = false;
}

void LoadScript::Update() {
    if (!startLoad) return;
    const float progress = asyncLoad->progress();
    // A reported 0.45 becomes 0.5, and 0.9 becomes a full bar.
    loadProgress = progress / kLoadedProgress;
    if (progress != kLoadedProgress) return;
    stopProgress = true;
    // Update stays enabled, so the gate is read again next frame.
    if (maxOperation > 0) return;
    Load();
    // Prevents a second Load while the fade runs.
    SetEnabled(false);
}

void LoadScript::Load() {
    // The action shares ownership of the load, so releasing it does not need this object.
    std::shared_ptr<engine::AsyncOperation> operation = asyncLoad;
    engine::Ref<LoadScript> self(this);
    SA::LoadScene(-1, [operation, self] {
        operation->allowSceneActivation = true;
        if (self) self->startLoad = false;
    });
}

}  // namespace StandardAssets
