#pragma once
// The per-frame drag delta every drag in the game reads: pointer movement scaled to the reference screen
// (a drag across the whole screen width sums to 7.2 on any screen).
#include <cstdint>

#include "lab/LabState.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class DeltaScript : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<DeltaScript> scr;

    /// The drag delta of the current frame; 0 when not dragging. Read through DeltaX / DeltaY, which bring
    /// them up to date first, so a reader never sees last frame's movement, whatever runs first in a frame.
    static inline float& deltaX = labState.deltaX;
    static inline float& deltaY = labState.deltaY;
    static float DeltaX();
    static float DeltaY();

    float lastPositionX = 0.0f;
    float lastPositionY = 0.0f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetDelta();
    std::int64_t frameDone_ = -1;
};

}  // namespace GenoSprint
