#pragma once
// Builds the lab into the game scene from the lab content: the player's dinosaur and the two rivals, the
// carousel, the syringe, the stat boards (one per skin page), the camera rig and its pages, the start
// button, the tutorial overlay and the skin display.
#include "lab/LabContent.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace GenoSprint {

class CameraScroll;
class ContainerHolder;
class DinoCondition;
class LabPlayer;
class StartButton;
class SyringScript;
class RayCheck;
class TutorialScript;

/// Layers of the lab's hit shapes: the aim ray looks for the body first, then for the backdrop.
namespace LabLayers {
inline constexpr int kBody = 8;
inline constexpr int kBackdrop = 9;
/// What the lab camera leaves out: the race course and its world, behind the lab's walls.
inline constexpr int kRaceOnly = 10;
}  // namespace LabLayers

struct LabObjects {
    engine::Camera* labCamera = nullptr;
    engine::GameObject* backdrop = nullptr;
    LabPlayer* player = nullptr;
    LabPlayer* leftRival = nullptr;
    LabPlayer* rightRival = nullptr;
    ContainerHolder* carousel = nullptr;
    SyringScript* syringe = nullptr;
    RayCheck* aim = nullptr;
    StartButton* startButton = nullptr;
    CameraScroll* cameraScroll = nullptr;
    TutorialScript* tutorial = nullptr;
    DinoCondition* pages = nullptr;
};

/// Builds the lab under the current scene build. uiParent holds the lab's screen-space parts (hint overlay,
/// unlock button, skin display); null: a canvas of the lab's own. sceneCamera, when given, becomes the lab
/// camera on the camera rig; null: the lab makes its own.
LabObjects BuildLabObjects(const LabContent& content, engine::Transform* uiParent,
                           engine::Camera* sceneCamera = nullptr);

/// The lab's part of the game scene: its screen parts go on the scene's menu canvas (they leave with the menu
/// when the race starts) and the scene's main camera becomes the lab camera.
LabObjects BuildLab(const LabContent& content, engine::GameObject* menuCanvas, engine::Camera* mainCamera);

/// The lab's process-wide state back to a fresh process's (the process state registry): the kept page, the
/// unlock target, the pointer deltas, the tapped container and the hooks.
void ResetLabState();

/// The shipped lab content, read from the resource folder.
LabContent LoadShippedLabContent();

}  // namespace GenoSprint
