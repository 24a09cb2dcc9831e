/*
 * Plays clips by mixing a fixed set of voices into the stereo float stream SDL asks for. Play and
 * Stop edit the voices under the device lock, which SDL also holds around Callback, so Mix doesn't
 * see a half-written voice. Open must succeed before Play has any audible effect.
 */
#include "desktop/SdlAudioOut.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace engine::desktop {

// The device closes first, which ends the callbacks before the voices they read are destroyed.
SdlAudioOut::~SdlAudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOut::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound (") + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOut::Callback;
    want.userdata = this;
    // Only the frequency may differ from the request, because Mix relies on interleaved stereo
    // floats. The rate actually granted feeds the step computed in Play.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    frequency_ = have.freq;
    // SDL opens devices paused, so mixing starts only here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOut::Play(const AudioPlay& play) {
    ++plays_;
    if (!device_ || !play.clip || play.clip->empty()) return;
    SDL_LockAudioDevice(device_);
    // A free voice, else the one nearest its end.
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.active) {
            slot = &v;
            break;
        }
    if (!slot)
        slot = &*std::max_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // Compares the fraction played, not the time left: 90 of 100 frames beats 400 of 1000.
            // No voice is free at this point, so each has a clip.
            return a.position / a.clip->samplesPerChannel() < b.position / b.clip->samplesPerChannel();
        });
    slot->clip = play.clip;
    slot->id = play.voice;
    slot->position = 0.0;
    // A 24000 Hz clip at pitch 1 on a 48000 Hz device advances 0.5 clip frames per output frame.
    // The lower bound keeps a zero or negative pitch from stalling the voice or moving it
    // backwards.
    slot->step = std::max(0.01, static_cast<double>(play.pitch)) * play.clip->frequency() / frequency_;
    // The listener's volume is taken once, so later changes don't reach a voice already playing.
    slot->volume = play.volume * AudioListener::volume();
    slot->loop = play.loop;
    slot->active = true;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOut::Stop(std::uint32_t voice) {
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    for (Voice& v : voices_)
        if (v.active && v.id == voice) {
            v.active = false;
            v.clip.reset();
        }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOut::Callback(void* self, std::uint8_t* stream, int bytes) {
    static_cast<SdlAudioOut*>(self)->Mix(reinterpret_cast<float*>(stream),
                                         bytes / static_cast<int>(2 * sizeof(float)));
}

void SdlAudioOut::Mix(float* out, int frames) {
    std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(float));
    for (Voice& v : voices_) {
        if (!v.active) continue;
        const std::vector<float>& s = v.clip->samples();
        const int channels = v.clip->channels();
        const int length = v.clip->samplesPerChannel();
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length - 1) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                // With 100 frames, 100.5 wraps to 0.5, while 99.5 stays put and the clamp on j
                // below holds the last sample.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            const int i = static_cast<int>(v.position);
            const float t = static_cast<float>(v.position - i);
            const int j = std::min(i + 1, length - 1);
            float left = s[i * channels] + (s[j * channels] - s[i * channels]) * t;
            float right =
                channels > 1 ? s[i * channels + 1] + (s[j * channels + 1] - s[i * channels + 1]) * t : left;
            out[f * 2] += left * v.volume;
            out[f * 2 + 1] += right * v.volume;
            v.position += v.step;
        }
    }
    // Many loud effects at once: soft-limit instead of wrapping around.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i]);
}

}  // namespace engine::desktop
