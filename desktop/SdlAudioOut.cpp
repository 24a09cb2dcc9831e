/*
 * Opens a stereo float output through SDL and feeds it from one mixer that two threads share.
 * SDL's audio thread enters through the callback, while the game's requests run as small actions
 * under the device lock. The mixer exists from construction on, so requests also work before the
 * device opens or when it cannot. Opening settles the mixer's final rate before the first callback
 * can run.
 */
#include "desktop/SdlAudioOut.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/Log.h"

namespace engine::desktop {

namespace {

constexpr int kWantedRate = 48000;

// While alive, what libraries print to standard error (ALSA's lines on a machine without a sound card) goes
// into the log as info lines instead of the player's terminal.
class StderrIntoLog {
public:
    // Flushing first sends text already buffered to the old target. If the temporary file or the
    // duplicate fails, saved_ stays -1 and standard error is left as it was.
    StderrIntoLog() : capture_(std::tmpfile()) {
        std::fflush(stderr);
        if (capture_) saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(fileno(capture_), STDERR_FILENO);
    }
    ~StderrIntoLog() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            // The redirected writes moved the file offset that capture_ shares, so reading must
            // start again from the front. A line longer than 511 bytes becomes several log
            // entries.
            std::rewind(capture_);
            char line[512];
            while (std::fgets(line, sizeof line, capture_)) {
                std::string text(line);
                if (!text.empty() && text.back() == '\n') text.pop_back();
                Log::Info("Audio: " + text);
            }
        }
        if (capture_) std::fclose(capture_);
    }
    StderrIntoLog(const StderrIntoLog&) = delete;
    StderrIntoLog& operator=(const StderrIntoLog&) = delete;

private:
    std::FILE* capture_;
    int saved_ = -1;
};

}  // namespace

SdlAudioOut::SdlAudioOut() : mixer_(std::make_unique<Mixer>(kWantedRate)) {}

SdlAudioOut::~SdlAudioOut() {
    // Closing the device ends the callbacks while mixer_ still exists, since members are destroyed
    // after this body. A failed OpenDevice has already shut the audio subsystem down itself.
    if (device_) SDL_CloseAudioDevice(device_);
    if (device_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOut::Open() {
    std::string fault;
    {
        StderrIntoLog quiet;  // the warning below reaches the terminal again
        fault = OpenDevice();
    }
    if (fault.empty()) return true;
    Log::Warning("Audio: " + fault);
    return false;
}

// Empty when the device plays; otherwise why not.
std::string SdlAudioOut::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound (") + SDL_GetError() + ")";
    SDL_AudioSpec want{}, have{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlAudioOut::Callback;
    want.userdata = this;
    // Only the rate may differ from the request; SDL converts the rest, so the callback can rely
    // on stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        std::string why = std::string("no sound device (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    // Opened before the game asks for anything, so a mixer at the device's rate loses nothing.
    if (have.freq != mixer_->sampleRate()) mixer_ = std::make_unique<Mixer>(have.freq);
    // SDL opens devices paused. Starting only here means the mixer swap above cannot meet a
    // running callback.
    SDL_PauseAudioDevice(device_, 0);
    return {};
}

// SDL holds the same lock around the callback, so an action never overlaps a Render on the audio
// thread. Actions should stay short, because the sound waits for them.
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
    // With a device open this leaves the buffer untouched, as the audio thread alone may then
    // advance the mixer.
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
    // A frame is two floats, 8 bytes: a request of 4096 bytes mixes 512 frames.
    out->mixer_->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine::desktop
