#pragma once
// Where sound goes: the mixer (platform/audio/Mixer.h) renders the voices it is told to play and the music
// loop; the recorder keeps every play and stop for tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Song.h"
#include "platform/sdk/FrameStamp.h"

namespace engine {

struct AudioPlay {
    std::uint32_t voice = 0;  // names this voice in a later Stop
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // the source's volume times the one-shot's scale; 0 when muted
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    FrameStamp at;
};

class AudioOut {
public:
    virtual ~AudioOut() = default;
    virtual void Play(const AudioPlay& play) = 0;
    virtual void Stop(std::uint32_t voice) = 0;
    // The music loop to play from its start (null: none); asking for the song already playing changes
    // nothing.
    virtual void PlayMusic(std::shared_ptr<const Song> song) = 0;
    // muted: nothing sounds; musicPaused: the music holds where it is while the effects play on.
    virtual void SetBusState(bool muted, bool musicPaused) { (void)muted, (void)musicPaused; }
};

// Keeps the latest plays and stops (at least kKept of each, at most twice that) and counts them all, so a
// long run without a sound device (headless, or a device that failed to open) holds a bounded record.
class RecordingAudioOut : public AudioOut {
public:
    static constexpr std::size_t kKept = 4096;

    void Play(const AudioPlay& play) override {
        Keep(plays_, play);
        ++playCount_;
    }
    void Stop(std::uint32_t voice) override { Keep(stops_, voice); }
    void PlayMusic(std::shared_ptr<const Song> song) override { music_ = std::move(song); }
    void SetBusState(bool muted, bool musicPaused) override { muted_ = muted, musicPaused_ = musicPaused; }
    const std::vector<AudioPlay>& plays() const { return plays_; }
    // Every play since the last Clear, also those no longer kept.
    std::uint64_t playCount() const { return playCount_; }
    const Song* music() const { return music_.get(); }
    bool muted() const { return muted_; }
    bool musicPaused() const { return musicPaused_; }
    const std::vector<std::uint32_t>& stops() const { return stops_; }
    void Clear() {
        plays_.clear();
        stops_.clear();
        playCount_ = 0;
        music_.reset();
        muted_ = musicPaused_ = false;
    }

private:
    template <typename T>
    static void Keep(std::vector<T>& list, const T& entry) {
        if (list.size() >= 2 * kKept) list.erase(list.begin(), list.begin() + kKept);
        list.push_back(entry);
    }

    std::vector<AudioPlay> plays_;
    std::uint64_t playCount_ = 0;
    std::vector<std::uint32_t> stops_;
    std::shared_ptr<const Song> music_;
    bool muted_ = false;
    bool musicPaused_ = false;
};

class Audio {
public:
    static AudioOut& out();
    // Not owned; null restores the headless recorder.
    static void SetOut(AudioOut* out);
    static RecordingAudioOut& recorder();
    static std::uint32_t NextVoice();
};

}  // namespace engine
