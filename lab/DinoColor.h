#pragma once
// Recolours one dinosaur model and moves its tail parts between the normal and the swimming pose.
#include <memory>
#include <vector>

#include "lab/ContainerScript.h"
#include "lab/DinoColorType.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace GenoSprint {

/// An object that belongs to one colour of a dinosaur.
class ActivObject : public engine::Behaviour {
public:
    DinoColorType skin = DinoColorType::Green;
};

class DinoColor : public engine::Behaviour {
public:
    using ColorType = DinoColorType;

    struct MaterialClass {
        ColorType color = ColorType::Green;
        engine::Ref<engine::GameObject> ps;  // optional particle effect of the colour
        MaterialList m;
    };
    struct TailClass {
        engine::Ref<engine::Transform> t;
        engine::Vector3 posNormal, posSwim;
        engine::Vector3 rotNormal, rotSwim;  // local Euler angles, degrees
        bool move = false;
        bool swim = false;
    };

    std::vector<engine::Ref<engine::MeshRenderer>> mr;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skin;
    std::vector<engine::Ref<ActivObject>> allObjects;
    ColorType colorType = ColorType::Green;
    std::vector<MaterialClass> mats;
    std::vector<TailClass> tails;

    void ChangeColor(ColorType c);
    void SetTail(bool swim);
    void SetObjects();

    void Start() override;

private:
    void SetMaterials();
    void SetParticles();
};

}  // namespace GenoSprint
