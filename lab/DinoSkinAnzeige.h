#pragma once
// The skin display: a strip of skin icons that slides to the current skin and shows each skin's lock state.
#include <vector>

#include "lab/DinoColorType.h"
#include "lab/DinoCondition.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
}

namespace GenoSprint {

class DinoSkinAnzeige : public engine::Behaviour {
public:
    struct DinoSkins {
        DinoColorType skin = DinoColorType::Green;
        engine::Ref<engine::Animator> anim;  // optional; bool "scale" marks the current skin
        engine::Ref<engine::GameObject> locked;
        engine::Ref<engine::GameObject> unlocked;
        float posX = 0.0f;
    };

    static inline engine::SceneSingleton<DinoSkinAnzeige> scr;

    engine::Ref<engine::Transform> trMove;
    float xPos = 0.0f;
    std::vector<DinoSkins> dinoSkins;

    void CheckCurrentDino(DinoColorType s, const std::vector<DinoCondition::ConditionObjects>& c);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace GenoSprint
