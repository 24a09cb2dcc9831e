#pragma once
// The level's race record: the first and the last track of the course, its brick walls, the parts the two
// rival dinosaurs receive at race start, and the end trigger on the last track that sends each runner to the
// podium.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace engine {
class SplineComputer;
class SplineFollower;
}  // namespace engine

namespace GenoSprint {

class BrickWall;

class LevelValues : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<LevelValues> scr;

    engine::Ref<engine::SplineComputer> firstSpline;
    engine::Ref<engine::SplineComputer> lastSpline;
    /// Every brick wall on the course, which the runners' bodies must not pass into.
    std::vector<engine::Ref<BrickWall>> brickWalls;
    std::vector<DNA> playerLeftDNA;
    std::vector<DNA> playerRightDNA;
    std::vector<BodyType> bodyTypes;

    void Init();
    void SetEndTrigger();
    /// Picks the rivals' parts from the owned DNA and gives them to the rival lab dinosaurs.
    void SetValues();
    void SetBodyList();
    void SetLabPlayer();
    /// The finish: the runner whose follower crossed the end of the last track leaves it for the podium.
    void LevelValues_onUserCross(engine::SplineFollower& follower);

    /// Chooses up to `parts` DNA for one rival, each in a different open slot, only from owned DNA. Stops
    /// when the open slots run out.
    std::vector<DNA> ChooseRivalParts(std::size_t parts);

    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }
};

}  // namespace GenoSprint
