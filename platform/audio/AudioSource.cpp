/*
 * Starts and stops voices on the current audio output and works out from the clock when each one
 * ends, as the output interface reports nothing back. Play replaces the main voice, one-shots are
 * added beside it, and Stop ends both kinds. One static routing object holds the recorder, the
 * replaceable output and the voice counter for all sources.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioOut.h"
#include "platform/sdk/FrameStamp.h"

namespace engine {

namespace {

struct AudioRouting {
    RecordingAudioOut recorder;
    AudioOut* out = nullptr;
    std::uint32_t nextVoice = 0;
};

AudioRouting& routing() {
    static AudioRouting r;
    return r;
}

}  // namespace

AudioOut& Audio::out() {
    return routing().out ? *routing().out : routing().recorder;
}
void Audio::SetOut(AudioOut* out) {
    routing().out = out;
}
RecordingAudioOut& Audio::recorder() {
    return routing().recorder;
}
std::uint32_t Audio::NextVoice() {
    // Increments first, so numbering starts at 1.
    return ++routing().nextVoice;
}

// voices_ is left out on purpose: a copy holding the same ids would stop the original's voices
// when disabled.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    ForgetEnded();
    // Stop must be sent before the erase below, which discards the ids.
    for (const Voice& v : voices_)
        if (v.main) Audio::out().Stop(v.id);
    std::erase_if(voices_, [](const Voice& v) { return v.main; });
    if (clip) StartVoice(clip, 1.0f, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    ForgetEnded();
    if (oneShot) StartVoice(std::move(oneShot), volumeScale, true);
}

void AudioSource::Stop() {
    for (const Voice& v : voices_) Audio::out().Stop(v.id);
    voices_.clear();
}

bool AudioSource::isPlaying() const {
    const double now = FrameStamp::Now().realTime;
    return std::any_of(voices_.begin(), voices_.end(), [now](const Voice& v) { return v.endsAt > now; });
}

void AudioSource::StartVoice(std::shared_ptr<const AudioClip> what, float volumeScale, bool oneShot) {
    AudioPlay play;
    play.voice = Audio::NextVoice();
    play.volume = mute ? 0.0f : volume * volumeScale;
    play.pitch = pitch;
    play.loop = loop && !oneShot;
    play.oneShot = oneShot;
    play.at = FrameStamp::Now();
    const float speed = std::fabs(pitch);
    // A 3-second clip at pitch 1.5 lasts 2 seconds; a negative pitch counts by its magnitude. With
    // infinity, ForgetEnded keeps the voice until it is stopped or replaced.
    const double lasts = play.loop || speed == 0.0f ? std::numeric_limits<double>::infinity()
                                                    : static_cast<double>(what->length()) / speed;
    // Moved only now, because the length above is read through the same pointer.
    play.clip = std::move(what);
    voices_.push_back({play.voice, play.at.realTime + lasts, !oneShot});
    Audio::out().Play(play);
}

void AudioSource::ForgetEnded() {
    const double now = FrameStamp::Now().realTime;
    std::erase_if(voices_, [now](const Voice& v) { return v.endsAt <= now; });
}

}  // namespace engine
