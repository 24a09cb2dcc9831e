#include "race/RunnerSpacing.h"

#include <algorithm>
#include <cmath>

#include "platform/spline/SplineFollower.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

namespace {

bool Running(const PlayerScript* p) {
    return p && p->handedOver() && !p->ranking.end && p->links.trMoveLeftRight && p->links.follower;
}

// Moves a runner sideways by `by` within the road; returns how far it went. The player's steering target
// moves with it, so that the steering does not pull it back into the other body.
float Shift(PlayerScript& p, float by) {
    engine::Transform& side = *p.links.trMoveLeftRight;
    const engine::Vector3 local = side.localPosition();
    const float offset = p.links.follower->motion.offset.x;
    const float lo = p.isPlayer ? p.steering.xMin : -RunnerSpacing::kRoadHalfWidth;
    const float hi = p.isPlayer ? p.steering.xMax : RunnerSpacing::kRoadHalfWidth;
    const float x = std::clamp(local.x + offset + by, lo, hi) - offset;
    const float moved = x - local.x;
    side.SetLocalPosition({x, local.y, local.z});
    if (p.isPlayer) p.steering.vOffset.x = std::clamp(p.steering.vOffset.x + moved, lo, hi);
    return moved;
}

}  // namespace

void RunnerSpacing::LateUpdate() {
    GameResources* race = GameResources::scr;
    if (!race || !race->isGame) return;
    const auto& runners = race->players;
    for (std::size_t i = 0; i < runners.size(); ++i)
        for (std::size_t j = i + 1; j < runners.size(); ++j) {
            PlayerScript* a = runners[i].get();
            PlayerScript* b = runners[j].get();
            if (Running(a) && Running(b)) Separate(*a, *b);
        }
    // Moving apart sideways may carry a body into a wall where the road runs slanted; walls come last.
    for (const auto& ref : runners)
        if (PlayerScript* p = ref.get(); Running(p)) p->StandAtWalls();
}

void RunnerSpacing::Separate(PlayerScript& a, PlayerScript& b) {
    const engine::SplineSample& road = a.links.follower->result();
    const engine::Vector3 between = b.links.trMoveLeftRight->position() - a.links.trMoveLeftRight->position();
    const float along = engine::Vector3::Dot(between, road.forward);
    const float across = engine::Vector3::Dot(between, road.right());
    if (std::fabs(along) >= kBodyLength || std::fabs(across) >= kBodyWidth) return;
    // b goes to its side of a (right when level), a to the other; what one cannot take the other does.
    const float direction = across >= 0.0f ? 1.0f : -1.0f;
    const float overlap = kBodyWidth - std::fabs(across);
    const float movedB = Shift(b, direction * overlap * 0.5f);
    const float movedA = Shift(a, -direction * (overlap - std::fabs(movedB)));
    if (std::fabs(movedA) + std::fabs(movedB) < overlap - 1e-4f)
        Shift(b, direction * (overlap - std::fabs(movedA) - std::fabs(movedB)));
}

}  // namespace GenoSprint
