#pragma once
// Plays the runtime's audio plays through the page's Web Audio context: each clip becomes one audio buffer
// the first time it plays, each play one buffer source at its pitch and volume (times the listener's),
// all through one master gain. The context is created suspended by the browser until the first touch;
// the page resumes it then, and suspends it while the page is hidden.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioOut.h"

namespace engine::web {

class WebAudioOut : public AudioOut {
public:
    // False (and silent) when the browser has no Web Audio.
    bool Open();
    void Play(const AudioPlay& play) override;
    void Stop(std::uint32_t voice) override;

private:
    int BufferFor(const std::shared_ptr<const AudioClip>& clip);

    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // kept alive while the page holds its samples
        int id = 0;
    };
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    int nextBuffer_ = 1;
    bool open_ = false;
};

}  // namespace engine::web
