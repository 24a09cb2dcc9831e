/*
 * Mixes the game's sound into a buffer that the page pulls from. Until Open succeeds there is no
 * mixer: requests are dropped and Mix returns null.
 */
#include "web/WebAudioOut.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

// clang-format off
EM_JS(int, gs_audio_open, (), {
    return GenoSprintPage.audio.open();
});
// clang-format on

namespace engine::web {

bool WebAudioOut::Open() {
    const int rate = gs_audio_open();
    if (rate <= 0) return false;
    mixer_ = std::make_unique<Mixer>(rate);
    // Two floats a frame, left and right: 16384 in all.
    buffer_ = std::make_unique<float[]>(2 * kMaxFrames);
    return true;
}

void WebAudioOut::UseRate(int rate) {
    if (!mixer_ || rate <= 0 || rate == mixer_->sampleRate()) return;
    Log::Warning("Audio: the page's sound runs at " + std::to_string(rate) + " Hz; mixing at that rate");
    // The buffer is kept, as its size does not depend on the rate.
    mixer_ = std::make_unique<Mixer>(rate);
}

void WebAudioOut::Play(const AudioPlay& play) {
    if (mixer_) mixer_->Play(play);
}

void WebAudioOut::Stop(std::uint32_t voice) {
    if (mixer_) mixer_->Stop(voice);
}

void WebAudioOut::PlayMusic(std::shared_ptr<const Song> song) {
    if (mixer_) mixer_->PlayMusic(std::move(song));
}

void WebAudioOut::SetBusState(bool muted, bool musicPaused) {
    if (mixer_) mixer_->SetBusState(muted, musicPaused);
}

void WebAudioOut::SetSuspended(bool suspended) {
    if (mixer_) mixer_->SetSuspended(suspended);
}

const float* WebAudioOut::Mix(int frames) {
    if (!mixer_) return nullptr;
    // The clamp keeps the mixer inside the buffer: a pull of 10000 frames renders 8192. The next
    // call overwrites the result.
    mixer_->Render(buffer_.get(), std::clamp(frames, 0, kMaxFrames));
    return buffer_.get();
}

}  // namespace engine::web
