#pragma once
// The hint overlay: a hand with a text during the first level, and the new-skin hint on later levels. One
// step at a time; a new step replaces the one shown. The hand points where the player acts, on the screen:
// the container to tap, a drag from the syringe onto the dinosaur, the start pad to tap, and in the race a
// sideways swing under the runners that asks the player to steer (gone once the player drags sideways).
#include <optional>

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
    // The screen canvas that shows during the race; the steering hint moves the overlay onto it (the lab's
    // canvas is put away when the race starts). Null: the overlay stays where it is.
    engine::Ref<engine::Transform> raceCanvas;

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
    // The steering hint shows in the race of level 1 from GO! until the player's first sideways drag (or
    // the finish): every player runs that race once, as every level ends won, and one who has steered
    // needs no more telling, so nothing about it is saved. In reference pixels from the bottom of the
    // screen: the hand's fingertip and the text's middle, both below the runners so the course ahead stays
    // clear; the hand swings as far as the "DragLR" clip moves it. A sideways drag of this much (in steering
    // units, 0.3 = 30 reference pixels) ends the hint: a tap that wobbles the finger a pixel or two does not.
    static constexpr float kSteerFingertip = 180.0f;
    static constexpr float kSteerText = 240.0f;
    static constexpr float kSteerSwing = 80.0f;
    static constexpr float kSteerDragDone = 0.3f;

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
    void PointAtSteering();
    void PlaceText(bool underTheRunners);
    void WatchSteering();

    float dragClock_ = 0.0f;
    float steered_ = 0.0f;  // sideways drag since the steering hint showed, in steering units
    // Where the text stands in the lab, kept while the steering hint moves it below the runners.
    struct TextPlace {
        engine::Vector2 anchorMin, anchorMax, position;
    };
    std::optional<TextPlace> labText_;
};

}  // namespace GenoSprint
