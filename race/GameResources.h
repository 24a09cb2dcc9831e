#pragma once
// The race registry of the game scene: every runner and every lab dinosaur, the race-started flag, the lab
// and race cameras, the rivals' stats and the runner that wears the leader's crown.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"

namespace GenoSprint {

class LabPlayer;
class PlayerScript;

class GameResources : public engine::Behaviour {
public:
    static inline engine::SceneSingleton<GameResources> scr;

    std::vector<engine::Ref<PlayerScript>> players;
    std::vector<engine::Ref<LabPlayer>> labPlayers;
    bool isGame = false;
    engine::Ref<engine::GameObject> labCamera;
    engine::Ref<engine::GameObject> gameCamera;
    StatList rightStats;
    StatList leftStats;
    int preFirst = -1;

    /// Sets every runner going; a second call does nothing. Bound to the countdown's "GO!".
    void StartGame();
    /// Puts the runner on the first track of the level and registers it.
    void SetPlayer(PlayerScript& runner);
    /// Gives a rival lab dinosaur the parts chosen for its side and adds their stats to its side's list.
    void SetLabPlayer(LabPlayer& lab);
    /// Sets every stat of the lab dinosaur's side to 20.
    void AddDefault(LabPlayer& lab);
    /// Gives the crown to the runner farthest along the course.
    void CheckFirstPlace();
    /// The index in players of the leader: smallest value wins, ties go to the runner registered first.
    static int LeaderIndex(const std::vector<float>& values);
    /// The leader among runners `along` the course (larger is farther): the current leader keeps the crown
    /// until another runner is more than `margin` ahead of it, so that runners side by side at a wall or in
    /// a pack do not trade it every frame; without a current leader the farthest is crowned once it is more
    /// than `margin` ahead of every other runner, and -1 (nobody) until then.
    static int FarthestAlong(const std::vector<float>& along, int current, float margin);
    /// How far along the course a runner is: the course is laid along +z, each fork's branches as long as
    /// each other, so the distance covered is the runner's z; a climb counts the height already gained.
    static float DistanceAlong(const PlayerScript& runner);
    /// Seconds since "GO!" (0 before it).
    float RaceSeconds() const;

    static constexpr float kLeadMargin = 0.3f;

    void Awake() override { scr = this; }
    void LateUpdate() override;
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }

private:
    std::vector<float> leaderValues_;
    double startTime_ = -1.0;
};

}  // namespace GenoSprint
