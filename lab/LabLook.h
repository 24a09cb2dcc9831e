#pragma once
// How the lab set looks: the dinosaurs and the parts they grow, the room with its lamp and sky, the
// containers, the syringe with its aim marker and the start pad. Each function dresses objects the assembly
// (lab/LabScene.cpp) has placed.
#include <vector>

#include "lab/DNA.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace GenoSprint {

class ContainerScript;
class LabPlayer;
class StartButton;
class SyringScript;
class SyringeView;

namespace LabBuild {

// How a dinosaur is drawn: the renderers that take its skin colour and, for the player's dinosaur, a hit
// shape baked from every drawn piece (the syringe aims at what is drawn, not at a box around it).
struct DinoLook {
    LabPlayer* hitShapesOf = nullptr;  // null: drawn only (the rivals)
    std::vector<engine::MeshRenderer*> skinRigid;
    std::vector<engine::SkinnedMeshRenderer*> skinSkinned;
};

/// The dinosaur's own body under model: round trunk, head, snout, legs and a tail in its skin colour, with a
/// belly and eyes.
void DinosaurLook(engine::GameObject& model, engine::Color skin, DinoLook& look);

/// What a part adds to the body, by where it grows; scaled in and out with its part object.
void PartLook(engine::GameObject& part, BodyType where, engine::Color color, DinoLook& look);

/// The room behind (on the backdrop) and below (on the page anchor) the lab set, its lamp and the sky.
void RoomLook(engine::GameObject& backdrop, engine::Transform* anchor);

/// Glass, liquid and cork of one container; the liquid's colour is set by the container itself.
void ContainerLook(ContainerScript& c);

/// The drawn syringe, a model of its own under the syringe that the view moves, with its needle's tip.
void SyringeLook(SyringScript& syringe, SyringeView& view);

/// The aim marker's look under the aim's point: white while aiming, green when a release injects.
void AimMarkerLook(SyringeView& view, engine::Transform& point);

/// The start pad on its button, with its red and green halos on the floor (under anchor) around padPosition.
void StartPadLook(StartButton& button, engine::Transform* anchor, engine::Vector3 padPosition, float padSize);

}  // namespace LabBuild
}  // namespace GenoSprint
