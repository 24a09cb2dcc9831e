/*
 * Derives the wanted track, the mute and the hold afresh from global game state each frame and
 * pushes them to the audio output, so no change of state has to be tracked here.
 */
#include "presentation/MusicScript.h"

#include "core/SA.h"
#include "core/Values.h"
#include "platform/audio/AudioOut.h"
#include "platform/runtime/Time.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Sdk.h"
#include "presentation/ZoningScript.h"

namespace GenoSprint {

MusicTrack MusicScript::Wanted() const {
    if (!StandardAssets::SA::Hide::isGame) return MusicTrack::Lab;
    return RaceTrack(ZoningScript::ZoneOf(StandardAssets::Values::currentLevel, changeLevel));
}

void MusicScript::Start() {
    scr = this;
    Apply();
}

void MusicScript::Update() {
    Apply();
}

void MusicScript::OnDestroy() {
    // Another instance may have taken scr in its own Start, so the reference is cleared only while
    // it still points here.
    if (scr.get() == this) scr = {};
}

// Asked every frame; the output changes nothing when nothing changed.
void MusicScript::Apply() {
    engine::AudioOut& out = engine::Audio::out();
    out.PlayMusic(MusicSong(Wanted()));
    const bool paused = engine::Time::timeScale() == 0.0f || engine::Sdk::ads().IsShowingFullScreenAd();
    out.SetBusState(!StandardAssets::Values::soundOn, paused);
}

MusicScript& AddMusic(engine::GameObject& holder) {
    return holder.AddComponent<MusicScript>();
}

}  // namespace GenoSprint
