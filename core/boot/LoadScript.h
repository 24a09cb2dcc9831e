#pragma once
// LoadScript: the loading screen of the boot scene. Loads the game scene in the background and switches to
// it behind the fade once the load is done and nothing holds the gate counter maxOperation.
#include <cstdint>
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/runtime/Scene.h"

namespace StandardAssets {

// The class-level state of LoadScript.
struct LoadState {
    /// The gate: raised by every holder (boot step, consent dialog, running fades), lowered when it lets go.
    /// The switch to the game scene waits while it is above 0.
    std::int32_t maxOperation = 0;
    /// Load progress, 0 to 1.
    float loadProgress = 0.0f;
};

class LoadScript : public engine::Behaviour {
public:
    // Class-level state: every default written once, in LoadState; a reset assigns a fresh one.
    static inline LoadState state;
    static inline std::int32_t& maxOperation = state.maxOperation;
    static inline float& loadProgress = state.loadProgress;

    engine::Ref<engine::GameObject> Amur;
    engine::Ref<engine::GameObject> Koala;
    engine::Ref<engine::GameObject> Viper;
    engine::Ref<engine::GameObject> Cat;
    bool startLoad = false;
    bool stopProgress = false;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    /// Seconds from the loading screen's creation to the start of the background load.
    static constexpr float kLoadDelay = 0.5f;

    void Awake() override;
    void Update() override;

    void SetVersion();
    void StartLoad();
    void Load();
};

}  // namespace StandardAssets
