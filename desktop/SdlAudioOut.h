#pragma once
// The game's mixer on the sound device: SDL's audio thread pulls the mixed frames, and every request of
// the game reaches the mixer under the device's lock. Without a device the mixer still takes the requests,
// so what the game played is counted all the same.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioOut.h"
#include "platform/audio/Mixer.h"

namespace engine::desktop {

class SdlAudioOut : public AudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    // False when there is no sound device (one warning; what the sound library prints goes to the log).
    bool Open();
    bool open() const { return device_ != 0; }
    void Play(const AudioPlay& play) override;
    void Stop(std::uint32_t voice) override;
    void PlayMusic(std::shared_ptr<const Song> song) override;
    void SetBusState(bool muted, bool musicPaused) override;
    // The window is hidden or minimised.
    void SetSuspended(bool suspended);

    // Mixes the next frames on the caller's thread; only for a run without a device.
    void RenderWithoutDevice(float* stereo, int frames);
    int sampleRate() const { return mixer_->sampleRate(); }

    // What really played.
    std::uint64_t plays() const;
    int distinctSounds() const;
    const PlayTally& tally() const { return mixer_->tally(); }

private:
    std::string OpenDevice();
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    template <typename Action>
    void Locked(Action action);

    std::unique_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace engine::desktop
