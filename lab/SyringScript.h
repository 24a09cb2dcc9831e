#pragma once
// The syringe: flies to a tapped container, draws its DNA, is aimed at the dinosaur by drag (RayCheck) and
// injects on release while the aim rests on the body. States: Idle -> Fetching (gettingDNA) -> Carrying
// (haveDNA, aim active) -> Injecting (haveDNA, aim disabled, "SetDNA" playing) -> Idle.
#include "lab/DNA.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace GenoSprint {

class ContainerScript;
class RayCheck;

class SyringScript : public engine::Behaviour {
public:
    static constexpr float kAimDelay = 1.0f;      // after drawing, before an injection is allowed
    static constexpr float kReadyDelay = 0.675f;  // after an injection, before the start button is ready
    static constexpr float kDragHintWait =
        2.0f;  // a loaded syringe left undragged this long shows the drag hint

    static inline engine::SceneSingleton<SyringScript> scr;
    /// The syringe is fetching or carrying DNA: no turning, scrolling or tapping meanwhile.
    static bool Busy() { return scr && (scr->haveDNA || scr->gettingDNA); }

    DNA dna = DNA::None;  // carried with the component; nothing reads it
    engine::Ref<RayCheck> r;
    engine::Transform* tr = nullptr;
    engine::Vector3 awayPos;
    engine::Ref<engine::Animator> anim;
    bool bAnimOnce = false;
    ContainerScript* currentContainer = nullptr;
    bool haveDNA = false;
    bool gettingDNA = false;
    bool canSyring = false;
    engine::Ref<engine::MeshRenderer> water;

    void SetContainer(ContainerScript& container);
    void SetColor();
    void MoveToContainer();
    /// Events of the syringe's own animations "GetDNA" and "SetDNA".
    void GetDNAOff();
    void SetDNADone();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveToAway();
    void CanSyring();
    void DNADoneDelay();
    void TryInject();
    void HintDragWhenIdle();

    float undragged_ = 0.0f;  // seconds the loaded syringe has waited without a drag
};

}  // namespace GenoSprint
