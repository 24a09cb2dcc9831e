#pragma once
// A dinosaur standing in the lab: the parts it has grown (at most one per body slot), the show and hide
// animations of a new and a replaced part, the abilities its race runner gets from them, and, for the
// player's dinosaur, a turntable that follows drags and turns to present each new part.
#include <string>
#include <vector>

#include "lab/DNA.h"
#include "platform/core/Assert.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
}

namespace GenoSprint {

class MeshBaker;

class LabPlayer : public engine::Behaviour {
public:
    struct DinoObjects {
        DNA dna = DNA::None;
        BodyType bodyType = BodyType::Head;
        std::int32_t rotate = 310;
        std::vector<engine::Ref<engine::Animator>> anim;
        bool transition = true;
        std::string animOnName;
        std::string animOFFName;
        std::vector<engine::Ref<engine::Animator>> animBodyScale;  // entries may be empty
        bool transitionBody = true;
        std::string animBodyOnName;  // carried with the entry; nothing reads it
        std::string animBodyOFFName;
    };

    static constexpr float kRestYaw = 310.0f;

    static inline engine::SceneSingleton<LabPlayer> scr;

    bool isPlayer = false;
    bool right = false;
    engine::Ref<engine::Animator> animRig;
    engine::Transform* tr = nullptr;
    float sens = 40.0f;
    bool canRotate = true;
    float y = kRestYaw;
    engine::Ref<engine::Transform> rotate;
    std::vector<DinoObjects> dinoObjects;  // the part catalogue
    std::vector<std::size_t> myDnas;       // the parts held: indices into the catalogue, in order of growth
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> animArm;
    std::vector<engine::Ref<MeshBaker>> bakers;  // copy the drawn pose into the body's hit shapes
    /// The body the lab shows and the race carries away (the race moves it under its runner), and the
    /// object below it that holds the body's shapes and parts.
    engine::Transform* body = nullptr;
    engine::Transform* shapes = nullptr;

    /// Grows the part of the DNA, replacing the part that held its slot. A DNA without a catalogue entry is
    /// refused with one log line and changes nothing.
    void SetNewDNA(DNA newDNA);
    bool HaveDNA(DNA d) const;
    const DinoObjects& Part(std::size_t i) const {
        GS_ASSERT(i < myDnas.size(), "Part(i) of a part the dinosaur holds");
        return dinoObjects[myDnas[i]];
    }
    /// The slot of the first catalogue entry of the DNA; Head when there is none.
    BodyType GetBodyTypeOfDNA(DNA dna) const;
    /// Freezes the pose and bakes it into the hit shapes, so that the syringe's aiming ray hits the body
    /// where it is drawn.
    void BakeMesh();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDrag() override;
    void OnDestroy() override;

    /// Seconds from a new part to its reveal.
    static float RevealDelay(const DinoObjects& entry);

private:
    void RotateBack() { y = kRestYaw; }
    void CheckCanFly();
    void CheckCanJump();
    void CheckSameBodyType(BodyType slot);
    /// Index of the first catalogue entry of the DNA; the catalogue's size when there is none.
    std::size_t GetDinoObject(DNA dna) const;
    engine::Task DelayDNA(std::size_t entry, float delay);
    void Rotate();
};

}  // namespace GenoSprint
