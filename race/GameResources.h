#pragma once
// The race registry of the game scene: every runner and every lab dinosaur, the race-started flag, the lab
// and race cameras, the rivals' stats and the runner that wears the leader's crown.
#include <vector>

#include "lab/DNA.h"
#include "platform/object/GameObject.h"

namespace GenoSprint {

class LabPlayer;
class PlayerScript;

class GameResources : public engine::Behaviour {
public:
    static inline GameResources* scr = nullptr;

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
    /// Gives the crown to the runner farthest along (nearest the finish object by squared distance).
    void CheckFirstPlace();
    /// The index in players of the leader: smallest value wins, ties go to the runner registered first.
    static int LeaderIndex(const std::vector<float>& values);

    void Awake() override { scr = this; }
    void LateUpdate() override;
    void OnDestroy() override {
        if (scr == this) scr = nullptr;
    }

private:
    std::vector<float> leaderValues_;
};

}  // namespace GenoSprint
