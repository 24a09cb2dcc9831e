#pragma once
// The game's mixer in the page: the page's Web Audio graph pulls the mixed frames through a script node
// (then an analyser, then the speakers), and every request of the game reaches the mixer directly; the
// page runs on one thread. The page makes the context after the first frame and the browser holds it
// suspended until the first touch; the page resumes it then, and suspends it while the page is hidden, when
// nothing is pulled and nothing advances.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioOut.h"
#include "platform/audio/Mixer.h"

namespace engine::web {

class WebAudioOut : public AudioOut {
public:
    static constexpr int kMaxFrames = 8192;  // the most the page pulls at once

    // False (and silent) when the browser has no Web Audio.
    bool Open();
    // The page's graph runs at another rate than the one Open was told (a browser that cannot be asked
    // for one): the mixer starts again at that rate, before anything was heard.
    void UseRate(int rate);
    void Play(const AudioPlay& play) override;
    void Stop(std::uint32_t voice) override;
    void PlayMusic(std::shared_ptr<const Song> song) override;
    void SetBusState(bool muted, bool musicPaused) override;
    void SetSuspended(bool suspended);

    // The next `frames` stereo frames (interleaved), in a buffer of this object's.
    const float* Mix(int frames);

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<float[]> buffer_;
};

}  // namespace engine::web
