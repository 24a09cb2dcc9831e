#pragma once
// Mixes the runtime's audio plays to the sound device: any number of overlapping voices (up to kVoices),
// each at its own pitch (resampled) and volume, scaled by the listener's volume.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioOut.h"

namespace engine::desktop {

class SdlAudioOut : public AudioOut {
public:
    static constexpr int kVoices = 48;

    SdlAudioOut() = default;
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    // False (and silent) when there is no sound device.
    bool Open();
    bool open() const { return device_ != 0; }
    void Play(const AudioPlay& play) override;
    void Stop(std::uint32_t voice) override;

    std::uint64_t plays() const { return plays_; }
    // Mixes `frames` stereo frames into `out` (the device callback; public for tests).
    void Mix(float* out, int frames);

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
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::array<Voice, kVoices> voices_{};
    std::uint32_t device_ = 0;
    int frequency_ = 48000;
    std::uint64_t plays_ = 0;
};

}  // namespace engine::desktop
