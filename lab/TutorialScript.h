#pragma once
// The hint overlay: a hand with a text during the first level, and the new-skin hint on later levels. One
// step at a time; a new step replaces the one shown. The hand points where the player acts, on the screen:
// the container to tap, a drag from the syringe onto the dinosaur, the start pad to tap.
#include "platform/math/Vector2.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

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

    static inline engine::SceneSingleton<TutorialScript> scr;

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

    // What the hand shows, in screen pixels from the lower left: a tap at `gestureFrom`, or a drag from it
    // to `gestureTo`. Read by the screen probe.
    enum class Gesture : std::uint8_t { None, Tap, Drag };
    Gesture gesture = Gesture::None;
    engine::Vector2 gestureFrom, gestureTo;

    // How long the hand takes from the syringe to the dinosaur, and the rest before it starts again.
    static constexpr float kDragSweep = 1.0f;
    static constexpr float kDragRest = 0.4f;
    // Half the new-skin swipe the probe reports, in reference pixels: the swipe test wants 100.
    static constexpr float kSwipeHalfWidth = 150.0f;

    void StartTutorial(Tutorial tut);
    /// Whether the overlay is showing (faded in far enough to be seen).
    bool Showing() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceFinger(engine::Vector3 world);
    void PlaceFingerOnScreen(engine::Vector3 screen);
    void PointAtContainer();
    void PointAtStartPad();
    void SweepDrag();

    float dragClock_ = 0.0f;
};

}  // namespace GenoSprint
