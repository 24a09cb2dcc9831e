#pragma once
// GameScript: the level flow of the game scene. Starts a level, counts its time, runs the end-of-level wait,
// shows the win or lose panel of the current Version and reloads the scene for the next level.
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace StandardAssets {

class GameScript : public engine::Behaviour {
public:
    /// The objects of one visual variant (scene data).
    struct Version {
        engine::Ref<engine::GameObject> version;
        engine::Ref<engine::GameObject> winPanel;
        engine::Ref<engine::GameObject> losePanel;
    };

    static inline engine::SceneSingleton<GameScript> scr;

    Version currentVersion;
    Version Amur;
    Version Viper;
    Version Koala;
    Version Cat;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void StartGame();
    /// Shows the outcome stored in Values::levelCompleted after `delay` seconds of real time.
    void End(float delay);
    /// Reloads the scene behind the fade after `t` seconds of real time (at once for 0).
    void Option(float t);

private:
    engine::Task EndOfLevel(float delay);
    engine::Task ReloadAfter(float t);
    void ChooseVersion();
};

}  // namespace StandardAssets
