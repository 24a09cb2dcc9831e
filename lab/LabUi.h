#pragma once
// The lab's two-dimensional parts: the screen canvas with the list switch, the unlock button, the tutorial's
// hint and the skin display; and the small canvases in the world, the stat boards with their page locks and
// the faces on the containers' glass.
#include "lab/DNA.h"
#include "lab/DinoCondition.h"
#include "lab/LabContent.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GenoSprint {

class ContainerScript;
class DinoSkinAnzeige;
class TafelScript;
class TutorialScript;
struct LabObjects;

namespace LabBuild {

/// A screen canvas of the lab's own, for a lab built without the menu's.
engine::Transform* MakeOwnCanvas();

/// The tutorial overlay: its hint text, the hand that shows what to do and the arrow; hidden at first.
TutorialScript& MakeTutorial(engine::Transform* ui);

/// The strip of skin icons, one per skin page, each locked or open.
DinoSkinAnzeige& MakeSkinDisplay(const LabContent& content, engine::Transform* ui);

/// The list switch between the common and the epic containers of the carousel.
void ListSwitch(engine::Transform* ui, LabObjects& lab);

/// The unlock button over a locked container, hidden until the carousel shows it.
void UnlockButton(engine::Transform* ui, LabObjects& lab);

/// A skin page's stat board at position under parent: one bar per stat the page shows, filled to the start
/// stats.
TafelScript& MakeBoard(const SkinPage& page, const StatList& startStats, int i, engine::Transform* parent,
                       engine::Vector3 position);

/// A page's lock on its board: a padlock cover with the level the page opens at, and the open padlock.
void PageStateLook(DinoCondition::ConditionObjects& page);

/// The face on a container's glass with its lock label, set as the container's face and unlock text.
engine::GameObject& ContainerFace(ContainerScript& container);

/// The icon of a DNA on a container's face, hidden until the container is open.
engine::GameObject& ContainerIcon(engine::GameObject& face, DNA dna);

}  // namespace LabBuild
}  // namespace GenoSprint
