#pragma once
// The lab's 3D start button: ready after each completed transfer; pressing it ends the lab and starts the
// race. A press before it is ready wobbles it with a sound, so that the player sees it is not yet ready.
#include <memory>

#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class Collider;
}  // namespace engine

namespace GenoSprint {

class StartButton : public engine::Behaviour {
public:
    static constexpr float kCoverDelay = 0.25f;

    static inline engine::SceneSingleton<StartButton> scr;

    engine::Ref<engine::Animator> anim;
    std::shared_ptr<engine::Material> mGreen;
    engine::Ref<engine::MeshRenderer> r;
    engine::Ref<engine::GameObject> redHalo;
    engine::Ref<engine::GameObject> greenhalo;
    engine::Ref<engine::Collider> col;
    bool pressed = false;  // once per level
    bool ready = false;    // a transfer is done: a press starts the race

    void Ready();
    void StartInvoke();
    void Change();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnMouseUpAsButton() override;

private:
    void Press();
    void Refuse();
};

}  // namespace GenoSprint
