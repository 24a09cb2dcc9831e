/*
 * Switches a runner's movement mode as it crosses the markers of a course section. Start attaches
 * listeners to the track's first trigger group; they pass the follower to StartAction or
 * StopAction, which find its PlayerScript and act according to roadType. Swimming, treadmill and
 * balance are switched on and off in pairs, while a climb is only started here and hands the
 * section itself to the runner.
 */
#include "race/ActionRoad.h"

#include "core/SA.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/spline/SplineComputer.h"
#include "presentation/SoundManager.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

namespace {

// Null when the follower's object has no PlayerScript; the callers then ignore the crossing.
PlayerScript* RunnerOf(engine::SplineFollower& follower) {
    return follower.gameObject().GetComponent<PlayerScript>();
}

}  // namespace

void ActionRoad::Start() {
    spline = gameObject().GetComponent<engine::SplineComputer>();
    engine::SplineComputer* track = spline.get();
    if (roadType == RoadType::Normal || !track) return;
    // A track with too few markers is logged and gets no listeners at all, so a section is never
    // entered without a marker to end it.
    const std::size_t markers = roadType == RoadType::Climb ? 1 : 2;
    if (track->triggerGroups().empty() || track->triggerGroups()[0].triggers.size() < markers) {
        engine::Log::Error("ActionRoad " + gameObject().name() + ": its track lacks the section's markers");
        return;
    }
    auto& triggers = track->triggerGroups()[0].triggers;
    // The listeners belong to the track and may outlive this component, so they hold a weak handle
    // and check it on each call instead of capturing this.
    engine::Ref<ActionRoad> self(this);
    triggers[0].AddListener([self](engine::SplineFollower& f) {
        if (ActionRoad* road = self.get()) road->StartAction(f);
    });
    if (roadType == RoadType::Climb) return;
    triggers[1].AddListener([self](engine::SplineFollower& f) {
        if (ActionRoad* road = self.get()) road->StopAction(f);
    });
}

void ActionRoad::StartAction(engine::SplineFollower& follower) {
    if (PlayerScript* pl = RunnerOf(follower)) StartAction(*pl);
}

void ActionRoad::StopAction(engine::SplineFollower& follower) {
    if (PlayerScript* pl = RunnerOf(follower)) StopAction(*pl);
}

void ActionRoad::StartAction(PlayerScript& pl) {
    using StandardAssets::HapticKind;
    switch (roadType) {
        case RoadType::Climb:
            pl.SetClimb(*this);
            if (pl.isPlayer) StandardAssets::SA::PlayHaptic(HapticKind::MediumImpact);
            break;
        case RoadType::Swim:
            // The haptic and the sound are for the isPlayer runner alone, and the random pitch is
            // drawn only then; the particles below play for other runners too.
            if (pl.isPlayer) {
                StandardAssets::SA::PlayHaptic(HapticKind::MediumImpact);
                SoundManager::PlaySound(SoundManager::SoundType::Water, 0.2f,
                                        engine::Random::Range(0.75f, 1.25f), 0.0f);
            }
            pl.SetSwim(true);
            if (engine::ParticleSystem* splash = pl.effects.psWaterSplash.get()) splash->Play();
            if (engine::ParticleSystem* loop = pl.effects.psWaterLoop.get()) loop->Play();
            break;
        case RoadType::Laufband:
            pl.SetLaufband(true);
            break;
        case RoadType::Balance:
            pl.SetBalance(true);
            break;
        case RoadType::Normal:
            break;
    }
}

void ActionRoad::StopAction(PlayerScript& pl) {
    switch (roadType) {
        case RoadType::Swim:
            pl.SetSwim(false);
            if (engine::ParticleSystem* loop = pl.effects.psWaterLoop.get()) loop->Stop();
            break;
        case RoadType::Laufband:
            pl.SetLaufband(false);
            break;
        case RoadType::Balance:
            pl.SetBalance(false);
            break;
        // Start registers no end listener for a climb, so a direct call changes nothing.
        case RoadType::Climb:
        case RoadType::Normal:
            break;
    }
}

}  // namespace GenoSprint
