#pragma once
// One DNA container of the lab carousel: its lock, its liquid, press / drag / tap handling and its height.
#include <memory>
#include <string>
#include <vector>

#include "lab/DNA.h"
#include "lab/LabState.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class Animator;
class Collider;
class Material;
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace GenoSprint {

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

class ContainerScript : public engine::Behaviour {
public:
    enum class DownType : std::int32_t { Normal = 0, DownBit = 1, DownFull = 2 };

    struct DNASet {
        DNA dna = DNA::None;
        MaterialList materialColor;
        StatList stats;  // the DNA's stat bonuses
        engine::Ref<engine::GameObject> img;
        std::string backSprite;   // carried with the set; nothing reads it
        std::string frontSprite;  // carried with the set; nothing reads it
    };

    static float HeightOf(DownType m);
    static constexpr float kMoveThreshold = 0.0025f;

    static inline ContainerScript*& clickThis = labState.clickThis;

    DNA dna = DNA::None;
    std::int32_t levelUnlock = 0;
    engine::Transform* tr = nullptr;
    engine::Ref<engine::Collider> boxCollider;
    std::int32_t index = 0;
    engine::Ref<engine::ParticleSystem> psBubble;
    engine::Ref<engine::Animator> anim;
    bool press = false;
    bool used = false;
    float xStart = 0.0f;
    float sens = 0.35f;
    DownType m = DownType::Normal;
    engine::Vector3 v;
    DNASet currentSet;
    engine::Ref<engine::MeshRenderer> mrWater;
    MaterialList matGrey;
    std::vector<DNASet> DnaSet;
    bool unlocked = false;
    engine::Ref<engine::GameObject> korken;
    engine::Ref<engine::Text> unlockText;
    std::string stringUnlock = "UNLOCK\nLEVEL ";
    /// The label and icon on the glass; hidden with the bubbles while the container is sunk fully (below the
    /// table top, where neither belongs).
    engine::Ref<engine::GameObject> face;

    void CheckUnlock();
    void CheckUnlockButton();
    const DNASet* GetContainerSetOfType(DNA d) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUpAsButton() override;

private:
    void SetColorSet(bool isUnlocked);
    void TakeDNA();
    void MoveToHeight();
    void ShowWhileStanding();
    bool sunkShown_ = false;
};

}  // namespace GenoSprint
