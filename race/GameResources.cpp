/*
 * Keeps the runners in one list and refers to them by position: preFirst is an index into players
 * and the scratch distances run parallel to it, so entries must not be reordered or removed during
 * a race. SetPlayer fills the list, StartGame releases the runners and starts the clock, and
 * LateUpdate then moves the leader's crown until the first arrival at the finish. Separately, the
 * lab methods work out the stats of the two sides for StatScript.
 */
#include "race/GameResources.h"

#include <algorithm>

#include "core/SA.h"
#include "core/Values.h"
#include "lab/ContainerHolder.h"
#include "lab/ContainerScript.h"
#include "lab/LabPlayer.h"
#include "lab/StatScript.h"
#include "lab/TutorialScript.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "presentation/SoundManager.h"
#include "race/EndMechanic.h"
#include "race/LevelValues.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void GameResources::StartGame() {
    // The guard also protects the clock: a repeated call would otherwise restart the race time.
    if (isGame) return;
    isGame = true;
    startTime_ = engine::Time::timeAsDouble();
    for (const auto& runner : players)
        if (PlayerScript* p = runner.get()) p->Go();
    // The first level's last hint: drag to steer, from the start until the player steers.
    if (StandardAssets::Values::currentLevel == 0 && TutorialScript::scr)
        TutorialScript::scr->StartTutorial(TutorialScript::Tutorial::DragLR);
}

void GameResources::SetPlayer(PlayerScript& runner) {
    if (LevelValues::scr)
        if (engine::SplineFollower* f = runner.links.follower.get())
            f->SetSpline(LevelValues::scr->firstSpline.get());
    players.push_back(&runner);
    leaderValues_.reserve(players.size());
}

// Bonuses add to what the side's list already holds: two parts giving 10 and 15 to one type raise
// it by 25, and a second call for the same side would add them again. Positions are looked up by
// type in leftStats for both sides, so rightStats has to list the types in the same order.
void GameResources::SetLabPlayer(LabPlayer& lab) {
    if (lab.isPlayer || !LevelValues::scr) return;
    const std::vector<DNA>& parts =
        lab.right ? LevelValues::scr->playerRightDNA : LevelValues::scr->playerLeftDNA;
    StatList& side = lab.right ? rightStats : leftStats;
    for (DNA d : parts) {
        lab.SetNewDNA(d);
        if (!ContainerHolder::scr) continue;
        for (const ContainerScript* c : ContainerHolder::scr->containers) {
            if (!c || c->dna != d) continue;
            for (const Stats& bonus : c->currentSet.stats)
                for (std::size_t l = 0; l < leftStats.size() && l < side.size(); ++l)
                    if (leftStats[l].type == bonus.type) side[l].value += bonus.value;
        }
    }
    if (StatScript::scr) (lab.right ? StatScript::scr->rightStats : StatScript::scr->leftStats) = side;
}

void GameResources::AddDefault(LabPlayer& lab) {
    StatScript* stats = StatScript::scr;
    if (!stats) return;
    StatList& side = lab.right ? stats->rightStats : stats->leftStats;
    for (std::size_t i = 0; i < stats->myStats.size() && i < stats->leftStats.size(); ++i)
        StatScript::SetValue(stats->leftStats[i].type, 20, side);
}

void GameResources::LateUpdate() {
    if (StandardAssets::SA::IsGame() && !(EndMechanic::scrEnd && EndMechanic::scrEnd->firstaTimeEndReached))
        CheckFirstPlace();
}

int GameResources::LeaderIndex(const std::vector<float>& values) {
    int leader = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < values[static_cast<std::size_t>(leader)]) leader = static_cast<int>(i);
    return leader;
}

// With a holder, only the gap to the holder is tested. At a margin of 0.3 and holder 0, {10, 10.2}
// keeps 0 and {10, 10.4} gives 1. A lone runner has no rival to test and is crowned at once.
int GameResources::FarthestAlong(const std::vector<float>& along, int current, float margin) {
    const bool held = current >= 0 && static_cast<std::size_t>(current) < along.size();
    std::size_t farthest = held ? static_cast<std::size_t>(current) : 0;
    for (std::size_t i = 0; i < along.size(); ++i)
        if (along[i] > along[farthest]) farthest = i;
    if (along.empty()) return -1;
    // The farthest takes the crown only when it is clearly ahead of the holder, or, with nobody crowned
    // yet (the start), of every other runner.
    for (std::size_t i = 0; i < along.size(); ++i) {
        if (i == farthest || (held && static_cast<int>(i) != current)) continue;
        if (along[farthest] - along[i] <= margin) return held ? current : -1;
    }
    return static_cast<int>(farthest);
}

float GameResources::DistanceAlong(const PlayerScript& runner) {
    const engine::Vector3 at = runner.transform().position();
    if (!runner.roadAction.climb) return at.z;
    // Up the wall counts as ahead of its foot: the climbed share of the wall, less than one unit.
    const float height = std::max(runner.roadAction.v3ToClimb.y - runner.roadAction.climbStartY, 1e-3f);
    // A climb from height 2 to 6 is half done at height 4 and adds 0.45 to z. The clamp caps the
    // gain at 0.9 even above the top, and the minimum height avoids a division by zero.
    return at.z + engine::Mathf::Clamp01((at.y - runner.roadAction.climbStartY) / height) * 0.9f;
}

float GameResources::RaceSeconds() const {
    // Subtracts as doubles before narrowing, so a large clock value does not cost precision.
    return startTime_ < 0.0 ? 0.0f : static_cast<float>(engine::Time::timeAsDouble() - startTime_);
}

void GameResources::CheckFirstPlace() {
    leaderValues_.clear();
    for (const auto& ref : players) {
        const PlayerScript* p = ref.get();
        // A null runner still takes an entry, far behind the others, so that the indices match
        // players.
        leaderValues_.push_back(p ? DistanceAlong(*p) : -1e9f);
    }
    const int leader = FarthestAlong(leaderValues_, preFirst, kLeadMargin);
    // Leaving here while the leader is unchanged makes the sound and the crown switching happen
    // once per change, not every frame.
    if (leader < 0 || leader == preFirst) return;
    // The crown going to the player's head rings, the first crowning of the race too (nobody wears it at
    // the start line).
    const PlayerScript* crowned = static_cast<std::size_t>(leader) < players.size()
                                      ? players[static_cast<std::size_t>(leader)].get()
                                      : nullptr;
    if (crowned && crowned->isPlayer)
        SoundManager::PlaySound(SoundManager::SoundType::CrownTaken, 0.6f, 1.0f, 0.0f);
    preFirst = leader;
    for (std::size_t j = 0; j < players.size(); ++j) {
        PlayerScript* p = players[j].get();
        engine::Transform* crown = p ? p->ranking.crown.get() : nullptr;
        if (!crown) continue;
        crown->gameObject().SetActive(static_cast<int>(j) == leader);
        if (engine::Transform* inner = crown->GetChild(0)) inner->SetLocalScale(engine::Vector3::zero());
    }
}

}  // namespace GenoSprint
