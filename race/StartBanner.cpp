/*
 * Keeps the banner where it was placed until a runner is past the start line, then raises it once
 * along an eased curve and leaves it there.
 */
#include "race/StartBanner.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/Time.h"
#include "race/GameResources.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void StartBanner::Start() {
    hangingAt = transform().localPosition();
}

void StartBanner::Update() {
    if (lifted >= 1.0f || (lifted <= 0.0f && !RunnersSetOff())) return;
    lifted = engine::Mathf::MoveTowards(lifted, 1.0f, engine::Time::deltaTime() / kLiftSeconds);
    // Eased out: quick off the runners' heads, slowing as it reaches the top.
    const float ease = 1.0f - (1.0f - lifted) * (1.0f - lifted);
    // Half way through the lift, ease is 1 - 0.5 * 0.5 = 0.75, so the banner is already 4.5 of its
    // 6 units up.
    transform().SetLocalPosition(hangingAt + engine::Vector3(0.0f, kLiftHeight * ease, 0.0f));
}

bool StartBanner::RunnersSetOff() const {
    const GameResources* race = GameResources::scr;
    if (race == nullptr) return false;
    for (const auto& runner : race->players)
        if (const PlayerScript* p = runner.get(); p && p->transform().position().z > startZ + kSetOffDistance)
            return true;
    return false;
}

}  // namespace GenoSprint
