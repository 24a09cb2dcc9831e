#pragma once
// The lab's process-wide state, every default written once: ResetLabState (lab/LabScene.cpp) assigns a fresh
// one. The lab's classes read each field under their own name (CameraScroll::index, ...); their live
// instances are held by scene singletons, which need no reset.
#include <cstdint>

namespace GenoSprint {

class ContainerScript;

struct LabState {
    /// CameraScroll::index: the skin page in force; outlives the scene, so the page carries over from level
    /// to level (not saved).
    std::int32_t cameraPage = 0;
    /// DeltaScript::deltaX / deltaY: the drag delta of the current frame; 0 when not dragging.
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    /// ContainerScript::clickThis: the container pressed last.
    ContainerScript* clickThis = nullptr;
};

inline LabState labState;

}  // namespace GenoSprint
