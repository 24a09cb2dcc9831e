#pragma once
// The hint overlay: a hand with a text during the first level, and the new-skin hint on later levels. One
// step at a time; a new step replaces the one shown.
#include "platform/object/GameObject.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
}  // namespace engine

namespace GenoSprint {

class TutorialScript : public engine::Behaviour {
public:
    enum class Tutorial : std::int32_t {
        None = 0,
        TapContainer = 1,
        Drag = 2,
        DragLR = 3,
        SwipeR = 4,
        SwipeL = 5,
        SwipeLeftNeuSkin = 6,
    };

    static inline TutorialScript* scr = nullptr;

    engine::Ref<engine::Text> txt;
    engine::Ref<engine::Animator> animFinger;
    engine::Ref<engine::GameObject> objFinger;
    engine::Ref<engine::Transform> moveFinger;
    engine::Ref<engine::Animator> arrow;
    Tutorial currentTutorial = Tutorial::None;
    bool shootDone = false;  // carried with the component; nothing reads it
    bool dragTapTutorial = false;
    bool fadeIn = false;
    bool fade = false;
    engine::Ref<engine::CanvasGroup> cg;

    void StartTutorial(Tutorial tut);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceFinger(engine::Vector3 world);
    void PlaceFingerOnScreen(engine::Vector3 screen);
};

}  // namespace GenoSprint
