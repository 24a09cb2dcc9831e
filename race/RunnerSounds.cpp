/*
 * Finds the runner on its own object at the start, then each frame turns the state flags of a
 * player's runner into sound cues: two repeating ones with a countdown each, and a stun cue on the
 * change to stunned.
 */
#include "race/RunnerSounds.h"

#include "platform/runtime/Time.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

void RunnerSounds::Start() {
    runner_ = gameObject().GetComponent<PlayerScript>();
}

void RunnerSounds::Repeat(bool on, float& timer, float seconds, float dt, SoundManager::SoundType cue,
                          float volume) {
    if (!on) {
        // At zero the cue plays at once when the state next begins, however short the pause.
        timer = 0.0f;
        return;
    }
    if (timer <= 0.0f) {
        SoundManager::PlaySound(cue, volume, 1.0f, 0.0f);
        timer = seconds;
    }
    timer -= dt;
}

void RunnerSounds::Update() {
    const PlayerScript* runner = runner_.get();
    if (runner == nullptr || !runner->isPlayer) return;
    const float dt = engine::Time::deltaTime();
    using T = SoundManager::SoundType;
    Repeat(runner->roadAction.climb, climbTimer_, kClimbGripSeconds, dt, T::Climb, 0.35f);
    const bool onBeam = runner->roadAction.balance && !runner->abilities.canFly;
    Repeat(onBeam, beamTimer_, kBeamCreakSeconds, dt, T::BeamWobble, 0.35f);
    const bool stunned = runner->contacts.stunned;
    if (stunned && !wasStunned_) SoundManager::PlaySound(T::Stun, 0.5f, 1.0f, 0.0f);
    wasStunned_ = stunned;
}

}  // namespace GenoSprint
