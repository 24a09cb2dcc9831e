#pragma once
// RunnerSounds: what the player's runner sounds like on the road, beside the effects the road and the
// obstacles play: a claw grip now and then while it climbs, a creak now and then while it balances on a
// beam (a flyer glides over in silence), a dizzy whistle when a mine or an obstacle stuns it.
#include "platform/object/GameObject.h"
#include "presentation/SoundManager.h"

namespace GenoSprint {

class PlayerScript;

class RunnerSounds : public engine::Behaviour {
public:
    static constexpr float kClimbGripSeconds = 0.35f;
    static constexpr float kBeamCreakSeconds = 0.9f;

    void Start() override;
    void Update() override;

private:
    // Plays the cue on the first frame of the state and every `seconds` while it lasts.
    static void Repeat(bool on, float& timer, float seconds, float dt, SoundManager::SoundType cue,
                       float volume);

    engine::Ref<PlayerScript> runner_;
    float climbTimer_ = 0.0f;
    float beamTimer_ = 0.0f;
    bool wasStunned_ = false;
};

}  // namespace GenoSprint
