#pragma once
// Where sound goes: the desktop front end mixes the voices it is told to play; headless, every play and
// stop is recorded for tests.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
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
};

class RecordingAudioOut : public AudioOut {
public:
    void Play(const AudioPlay& play) override { plays_.push_back(play); }
    void Stop(std::uint32_t voice) override { stops_.push_back(voice); }
    const std::vector<AudioPlay>& plays() const { return plays_; }
    const std::vector<std::uint32_t>& stops() const { return stops_; }
    void Clear() {
        plays_.clear();
        stops_.clear();
    }

private:
    std::vector<AudioPlay> plays_;
    std::vector<std::uint32_t> stops_;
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
