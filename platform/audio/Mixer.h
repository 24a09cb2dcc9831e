#pragma once
// The game's software mixer: the effects bus (clip voices at their pitch and volume) and the music bus
// (one song through the sequencer) summed into stereo frames. The music ducks while effects sound, fades
// across a change of song, holds while paused, and everything falls silent when muted or suspended; every
// change of level is a short ramp, so nothing clicks. Rendering allocates nothing and depends only on what
// was asked of the mixer and how many frames were rendered, so a run mixes the same samples every time.
// Not thread-safe: a device that renders on its own thread holds its lock around every call.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioOut.h"
#include "platform/audio/Song.h"

namespace engine {

// How many sounds really started, and of which clips (by name); bounded whatever the length of the run.
class PlayTally {
public:
    static constexpr int kNames = 96;
    static constexpr std::size_t kNameLength = 31;

    void Count(std::string_view clipName);
    std::uint64_t plays() const { return plays_; }
    // Different clip names seen (names beyond kNames are counted as plays only).
    int distinct() const { return distinct_; }
    std::uint64_t CountOf(std::string_view clipName) const;
    std::string_view NameAt(int i) const { return {names_[static_cast<std::size_t>(i)].data()}; }

private:
    std::uint64_t plays_ = 0;
    int distinct_ = 0;
    std::array<std::array<char, kNameLength + 1>, kNames> names_{};
    std::array<std::uint64_t, kNames> counts_{};
};

class Mixer : public AudioOut {
public:
    static constexpr int kVoices = 48;
    static constexpr int kBlock = 256;
    static constexpr float kSongFadeSeconds = 0.4f;
    static constexpr float kDuckDepth = 0.5f;  // the music's level at most falls by this share
    // The effects bus sits a little under its clips' own level, so that a busy race stays near the music's
    // loudness instead of climbing above it.
    static constexpr float kEffectsGain = 0.7f;

    explicit Mixer(int sampleRate = 48000);

    void Play(const AudioPlay& play) override;
    void Stop(std::uint32_t voice) override;
    void PlayMusic(std::shared_ptr<const Song> song) override;
    void SetBusState(bool muted, bool musicPaused) override;
    // The window or page is hidden: nothing advances and the output is silent until resumed.
    void SetSuspended(bool suspended) { suspended_ = suspended; }

    // Writes the next `frames` stereo frames (interleaved left, right) to `stereo`.
    void Render(float* stereo, int frames);

    int sampleRate() const { return rate_; }
    const PlayTally& tally() const { return tally_; }
    const Song* music() const { return player_.song(); }
    // Samples into the current pass of the music loop.
    std::int64_t musicPosition() const { return player_.position(); }
    bool muted() const { return muted_; }
    bool musicPaused() const { return musicPaused_; }
    // The share of the music's own level that reached the output in the last frame rendered (fades,
    // pause and ducking together).
    float musicGain() const { return lastMusicGain_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::uint32_t id = 0;
        double position = 0.0;  // in clip frames
        double step = 1.0;      // clip frames per output frame
        float volume = 1.0f;
        bool loop = false;
        bool active = false;
    };
    void RenderBlock(float* stereo, int frames);
    void MixEffects(int frames);
    void MixVoice(Voice& v, int frames);
    void AdvanceSongFade();
    Voice& VoiceToUse();

    int rate_;
    std::array<Voice, kVoices> voices_{};
    MusicPlayer player_;
    std::shared_ptr<const Song> pending_;  // the song to start once the playing one has faded out
    bool changing_ = false;
    bool muted_ = false, musicPaused_ = false, suspended_ = false;
    float songFade_ = 1.0f, fadeStep_ = 0.0f;
    float pauseGain_ = 1.0f, muteGain_ = 1.0f, duck_ = 0.0f, lastMusicGain_ = 0.0f;
    float rampStep_ = 0.0f, duckAttack_ = 0.0f, duckRelease_ = 0.0f;
    std::array<float, std::size_t{2} * kBlock> effects_{};
    std::array<float, std::size_t{2} * kBlock> music_{};
    PlayTally tally_;
};

}  // namespace engine
