#pragma once
// The syringe as the player sees it while aiming: the drawn syringe leaves the syringe's place and hovers in
// front of the dinosaur along the aim, needle first, with its tip on the aim marker when the aim rests on the
// body; the aim marker shows whether a release would inject. The syringe's own transform is not moved here:
// only its drawn model, a child, is.
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class Material;
}

namespace GenoSprint {

class SyringeView : public engine::Behaviour {
public:
    static constexpr float kFollowRate = 12.0f;  // fraction per second towards the aimed pose
    static constexpr float kTipGap = 0.06f;      // between the needle's tip and the aimed point

    engine::Ref<engine::Transform> model;          // the drawn syringe
    engine::Vector3 tip;                           // the needle's tip in the model's own space
    engine::Ref<engine::GameObject> marker;        // the drawn aim marker, under the aim's point
    std::shared_ptr<engine::Material> markerLook;  // its material, recoloured in place
    engine::Color ready = engine::Color::green();  // a release now injects
    engine::Color idle = engine::Color::white();   // aiming, but a release would not inject

    /// Carrying DNA: the drawn syringe follows the aim and the marker shows.
    static bool Aiming();
    /// A release now would inject: the aim rests on the body and injecting is allowed.
    static bool WillInject();

    void Start() override;
    void LateUpdate() override;

private:
    void FollowAim(float f);
    void Rest(float f);
    void ShowMarker();
    engine::Quaternion restRotation_;  // the drawn syringe's look at rest, kept while it follows the aim
};

}  // namespace GenoSprint
