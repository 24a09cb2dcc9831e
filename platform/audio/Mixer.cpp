/*
 * Keeps voices, song and gains as state that the calls from outside change, and turns that state
 * into samples in Render. Each block of frames adds the active clip voices into one buffer and the
 * song into another; a per-frame loop then works out the ducking, pause, mute and fade gains, sums
 * both and bends the result under a ceiling. A change of song happens inside that loop, when the
 * old song's fade reaches zero. Muting lets voices and song move on unheard, pausing holds the
 * song, and suspending holds everything.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioSource.h"

namespace engine {

namespace {

constexpr float kRampSeconds = 0.02f;  // mute and pause, linear
constexpr float kDuckAttackSeconds = 0.01f;
constexpr float kDuckReleaseSeconds = 0.35f;
constexpr float kDuckFullLevel = 0.25f;  // an effects bus this loud ducks the music fully
constexpr float kSongFadeInSeconds = 0.15f;
constexpr float kLimitKnee = 0.78f;     // the output runs straight up to here,
constexpr float kLimitCeiling = 0.87f;  // and bends softly towards -1.2 dBFS above it

// Share of the remaining distance to close per sample, so that about 63% of it is gone after
// `seconds`: 0.01 s at 48000 Hz gives 1 - exp(-1/480), about 0.0021.
float Follow(float seconds, int rate) {
    return 1.0f - std::exp(-1.0f / (seconds * static_cast<float>(rate)));
}

// Moves `value` towards `target` by at most `step`.
float Towards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// The bend leaves the knee with slope 1, so the curve has no corner there, and tanh holds it under
// the ceiling: 1.0 comes out near 0.869.
float SoftLimit(float x) {
    const float a = std::fabs(x);
    if (a <= kLimitKnee) return x;
    const float room = kLimitCeiling - kLimitKnee;
    return std::copysign(kLimitKnee + room * std::tanh((a - kLimitKnee) / room), x);
}

}  // namespace

void PlayTally::Count(std::string_view clipName) {
    ++plays_;
    // Cut before the search as well as before storing, so a long name finds its slot again; clips
    // sharing their first 31 characters share a count.
    const std::string_view name = clipName.substr(0, kNameLength);
    for (int i = 0; i < distinct_ && i < kNames; ++i)
        if (NameAt(i) == name) {
            ++counts_[static_cast<std::size_t>(i)];
            return;
        }
    if (distinct_ >= kNames) return;
    auto& slot = names_[static_cast<std::size_t>(distinct_)];
    std::memcpy(slot.data(), name.data(), name.size());
    slot[name.size()] = '\0';
    counts_[static_cast<std::size_t>(distinct_++)] = 1;
}

std::uint64_t PlayTally::CountOf(std::string_view clipName) const {
    for (int i = 0; i < distinct_ && i < kNames; ++i)
        if (NameAt(i) == clipName.substr(0, kNameLength)) return counts_[static_cast<std::size_t>(i)];
    return 0;
}

Mixer::Mixer(int sampleRate)
    : rate_(sampleRate > 0 ? sampleRate : 48000),
      rampStep_(1.0f / (kRampSeconds * static_cast<float>(rate_))),
      duckAttack_(Follow(kDuckAttackSeconds, rate_)),
      duckRelease_(Follow(kDuckReleaseSeconds, rate_)) {}

Mixer::Voice& Mixer::VoiceToUse() {
    for (Voice& v : voices_)
        if (!v.active) return v;
    // All busy: the one nearest its end gives way.
    return *std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
        // Compares the share played, not the time left: a voice at 900 of 1000 frames gives way
        // before one at 5000 of 10000.
        return a.position / a.clip->samplesPerChannel() < b.position / b.clip->samplesPerChannel();
    });
}

void Mixer::Play(const AudioPlay& play) {
    // A refused play is dropped, not kept for later, and stays out of the tally.
    if (!play.clip || play.clip->empty() || play.volume <= 0.0f || muted_ || suspended_) return;
    tally_.Count(play.clip->name());
    Voice& slot = VoiceToUse();
    slot.clip = play.clip;
    slot.id = play.voice;
    slot.position = 0.0;
    // A 44100 Hz clip at pitch 1 in a 48000 Hz mix moves 0.91875 clip frames per output frame. The
    // floor keeps the position moving forwards at a zero or negative pitch.
    slot.step = std::max(0.01, static_cast<double>(play.pitch)) * play.clip->frequency() / rate_;
    slot.volume = play.volume * AudioListener::volume() * kEffectsGain;
    slot.loop = play.loop;
    slot.active = true;
}

void Mixer::Stop(std::uint32_t voice) {
    for (Voice& v : voices_)
        if (v.active && v.id == voice) {
            v.active = false;
            v.clip.reset();
        }
}

void Mixer::PlayMusic(std::shared_ptr<const Song> song) {
    // During a change the song to compare with is the pending one. That may be null, when silence
    // was asked for, so changing_ and not the pointer tells that a change is under way.
    if (song.get() == (changing_ ? pending_.get() : player_.song())) return;
    if (!player_.song()) {
        player_.SetSong(std::move(song), rate_);
        songFade_ = 0.0f;
        fadeStep_ = 1.0f / (kSongFadeInSeconds * static_cast<float>(rate_));
        changing_ = false;
        return;
    }
    pending_ = std::move(song);
    changing_ = true;
    // Fades from the present level: a song caught halfway through its fade in is gone in 0.2 s.
    fadeStep_ = -1.0f / (kSongFadeSeconds * static_cast<float>(rate_));
}

void Mixer::SetBusState(bool muted, bool musicPaused) {
    muted_ = muted;
    musicPaused_ = musicPaused;
}

void Mixer::Render(float* stereo, int frames) {
    if (suspended_) {
        std::fill(stereo, stereo + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
        return;
    }
    // The bus buffers hold kBlock stereo frames, so 600 frames are rendered as 256, 256 and 88.
    for (int done = 0; done < frames; done += kBlock)
        RenderBlock(stereo + 2 * static_cast<std::ptrdiff_t>(done), std::min(kBlock, frames - done));
}

void Mixer::AdvanceSongFade() {
    songFade_ += fadeStep_;
    if (songFade_ >= 1.0f) {
        songFade_ = 1.0f;
        fadeStep_ = 0.0f;
    } else if (songFade_ <= 0.0f) {
        songFade_ = 0.0f;
        if (!changing_) return;
        changing_ = false;
        // SetSong cuts notes still ringing, so it waits for zero gain. A null song leaves the
        // player empty, and the next PlayMusic starts at once.
        player_.SetSong(std::move(pending_), rate_);
        fadeStep_ = 1.0f / (kSongFadeInSeconds * static_cast<float>(rate_));
    }
}

void Mixer::MixVoice(Voice& v, int frames) {
    const std::vector<float>& s = v.clip->samples();
    const int channels = v.clip->channels();
    const int length = v.clip->samplesPerChannel();
    const auto stride = static_cast<std::size_t>(channels);
    float* out = effects_.data();
    for (int f = 0; f < frames; ++f, out += 2) {
        if (v.position >= length - 1) {
            if (!v.loop) {
                v.active = false;
                return;
            }
            // With 100 frames, 99.4 stays and holds the last frame, while 100.3 becomes 0.3,
            // keeping the fraction so the loop does not drift.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        const int i = static_cast<int>(v.position);
        const float t = static_cast<float>(v.position - i);
        const std::size_t at = static_cast<std::size_t>(i) * stride;
        const std::size_t next = static_cast<std::size_t>(std::min(i + 1, length - 1)) * stride;
        const float left = s[at] + (s[next] - s[at]) * t;
        const float right = channels > 1 ? s[at + 1] + (s[next + 1] - s[at + 1]) * t : left;
        out[0] += left * v.volume;
        out[1] += right * v.volume;
        v.position += v.step;
    }
}

void Mixer::MixEffects(int frames) {
    std::fill_n(effects_.begin(), 2 * static_cast<std::size_t>(frames), 0.0f);
    for (Voice& v : voices_)
        if (v.active) MixVoice(v, frames);
}

void Mixer::RenderBlock(float* stereo, int frames) {
    MixEffects(frames);
    std::fill_n(music_.begin(), 2 * static_cast<std::size_t>(frames), 0.0f);
    // A paused song stops advancing once its ramp down has ended, and goes on from there.
    const bool musicRuns = !musicPaused_ || pauseGain_ > 0.0f;
    // Decided once per block: when the pause ramp ends partway, the song still runs to the block's
    // end.
    if (musicRuns) player_.Render(music_.data(), frames);
    const float pauseTarget = musicPaused_ ? 0.0f : 1.0f;
    const float muteTarget = muted_ ? 0.0f : 1.0f;
    const float* effect = effects_.data();
    const float* music = music_.data();
    for (int f = 0; f < frames; ++f, effect += 2, music += 2, stereo += 2) {
        const float l = effect[0], r = effect[1];
        const float level = std::max(std::fabs(l), std::fabs(r));
        // Rises quickly to a louder effect and falls slowly after it, so the music stays down
        // between close hits.
        duck_ += (level - duck_) * (level > duck_ ? duckAttack_ : duckRelease_);
        pauseGain_ = Towards(pauseGain_, pauseTarget, rampStep_);
        muteGain_ = Towards(muteGain_, muteTarget, rampStep_);
        // The fade stands still with a paused song, so a change asked for meanwhile completes
        // after the pause.
        if (musicRuns) AdvanceSongFade();
        // A followed level of 0.1 gives 1 - 0.5 * 0.4 = 0.8; from 0.25 upwards the music is
        // halved.
        const float duckGain = 1.0f - kDuckDepth * std::min(1.0f, duck_ / kDuckFullLevel);
        const float musicGain = musicRuns ? songFade_ * pauseGain_ * duckGain : 0.0f;
        lastMusicGain_ = musicGain * muteGain_;
        stereo[0] = SoftLimit((l + music[0] * musicGain) * muteGain_);
        stereo[1] = SoftLimit((r + music[1] * musicGain) * muteGain_);
    }
}

}  // namespace engine
