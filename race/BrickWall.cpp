/*
 * Takes hits on a wall's health and, once that is spent, opens the way and lets go of the runners
 * held there. Start fills the health and looks up the components; GetDamage lowers the health and
 * hands over to Break, which drops this wall from the runners' contact lists.
 */
#include "race/BrickWall.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "presentation/SoundManager.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"
#include "race/RaceNames.h"

namespace GenoSprint {

void BrickWall::Start() {
    anim = gameObject().GetComponent<engine::Animator>();
    box = gameObject().GetComponent<engine::BoxCollider>();
    startHealth = health;
    health = kStartingHealth;
}

engine::shapes::Aabb BrickWall::Solid() const {
    const engine::BoxCollider* volume = box.get();
    if (!volume) volume = gameObject().GetComponent<engine::BoxCollider>();
    if (!volume) return {transform().position(), transform().position()};
    engine::shapes::Aabb solid = volume->bounds();
    // Cuts the reach off the near side: a volume from z 9.7 to 10.6 gives bricks from 10.0 to
    // 10.6. The clamp keeps a volume thinner than kReach from turning inside out.
    solid.min.z = std::min(solid.min.z + kReach, solid.max.z);
    return solid;
}

void BrickWall::GetDamage(float dmg, bool isPlayer) {
    engine::Animator* a = anim.get();
    if (health != startHealth && a) a->Play(RaceNames::kWallFirst);
    health -= dmg;
    if (health <= 0.0f) {
        if (a) a->Play(RaceNames::kWallLast);
        Break();
        return;
    }
    if (a) a->Play(RaceNames::kWallLoop, 0, 0.0f);
    if (isPlayer) SoundManager::PlaySound(SoundManager::SoundType::HitWall, 0.3f, 1.0f, 0.0f);
}

void BrickWall::Break() {
    broken_ = true;
    if (engine::BoxCollider* b = box.get()) b->SetEnabled(false);
    if (!GameResources::scr) return;
    for (const auto& ref : GameResources::scr->players) {
        PlayerScript* runner = ref.get();
        if (!runner) continue;
        auto& walls = runner->contacts.currentBrickwalls;
        auto it = std::find(walls.begin(), walls.end(), engine::Ref<BrickWall>(this));
        if (it == walls.end()) continue;
        // The wall leaves the list before CheckWalls runs, so the runner's check no longer finds
        // it there.
        walls.erase(it);
        if (runner->isPlayer) SoundManager::PlaySound(SoundManager::SoundType::BreakWall, 0.3f, 1.0f, 0.0f);
        runner->CheckWalls();
    }
}

}  // namespace GenoSprint
