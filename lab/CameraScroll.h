#pragma once
// Moves the lab camera between the skin pages by swipes: a drag pulls the rig along, a fast final movement
// of 100 reference pixels or more turns the page, anything slower snaps back.
#include <vector>

#include "lab/LabState.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class CameraScroll : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<CameraScroll> scr;
    /// The page in force; outlives the scene, so the page carries over from level to level (not saved).
    static inline std::int32_t& index = labState.cameraPage;

    std::vector<engine::Vector3> snapVectors;
    engine::Ref<engine::Transform> move;
    bool canMove = true;
    bool press = false;
    bool isSnapping = true;
    float xStartPress = 0.0f;
    float xCurrent = 0.0f;
    float xLerp = 0.0f;
    float lerpDist = 0.0f;
    float dist = 0.0f;
    float lerpSpeed = 5.0f;
    float needDist = 100.0f;
    float moveDragSpeed = 10.0f;
    float dragSens = 0.004f;
    float snapSpeed = 8.0f;
    engine::Ref<engine::GameObject> rightArrow;
    engine::Ref<engine::GameObject> leftArrow;

    /// The press event of the scroll area; accepted even while the camera may not move.
    void StartPress();
    void Scroll(bool right);
    /// Where the scroller stands on the screen, in pixels on the screen plane: the centre of the view it
    /// pages through (the lab camera's).
    engine::Vector3 ScreenPosition() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InputStep();
    void MoveDrag();
    void SnapStep();
    void ArrowRule();
    void SwipeHintAgain();
    engine::Vector3 PagePosition() const;
};

}  // namespace GenoSprint
