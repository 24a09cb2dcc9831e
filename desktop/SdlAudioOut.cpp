#include "desktop/SdlAudioOut.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine::desktop {

namespace {

constexpr int kWantedRate = 48000;

}  // namespace

SdlAudioOut::SdlAudioOut() : mixer_(std::make_unique<Mixer>(kWantedRate)) {}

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
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOut::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Opened before the game asks for anything, so a mixer at the device's rate loses nothing.
    if (have.freq != mixer_->sampleRate()) mixer_ = std::make_unique<Mixer>(have.freq);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

template <typename Action>
void SdlAudioOut::Locked(Action action) {
    if (device_) SDL_LockAudioDevice(device_);
    action(*mixer_);
    if (device_) SDL_UnlockAudioDevice(device_);
}

void SdlAudioOut::Play(const AudioPlay& play) {
    Locked([&](Mixer& m) { m.Play(play); });
}

void SdlAudioOut::Stop(std::uint32_t voice) {
    Locked([&](Mixer& m) { m.Stop(voice); });
}

void SdlAudioOut::PlayMusic(std::shared_ptr<const Song> song) {
    Locked([&](Mixer& m) { m.PlayMusic(std::move(song)); });
}

void SdlAudioOut::SetBusState(bool muted, bool musicPaused) {
    Locked([&](Mixer& m) { m.SetBusState(muted, musicPaused); });
}

void SdlAudioOut::SetSuspended(bool suspended) {
    Locked([&](Mixer& m) { m.SetSuspended(suspended); });
}

void SdlAudioOut::RenderWithoutDevice(float* stereo, int frames) {
    if (!device_) mixer_->Render(stereo, frames);
}

std::uint64_t SdlAudioOut::plays() const {
    return mixer_->tally().plays();
}

int SdlAudioOut::distinctSounds() const {
    return mixer_->tally().distinct();
}

void SdlAudioOut::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    out->mixer_->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine::desktop
