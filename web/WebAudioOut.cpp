/*
 * Hands the game's sounds over to the page's GenoSprintPage.audio object, naming voices and
 * buffers by plain integers. Play has BufferFor register a clip's samples if they are new, then
 * starts the voice with the buffer's id. Play and Stop do nothing until Open has succeeded.
 */
#include "web/WebAudioOut.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/audio/AudioSource.h"

// clang-format off
EM_JS(int, gs_audio_open, (), {
    return GenoSprintPage.audio.open() ? 1 : 0;
});
// HEAPF32 counts in floats, so the byte address is divided by 4: address 4096 is index 1024, and
// 100 stereo frames end at 1224. subarray is a view of the module's memory, not a copy.
EM_JS(void, gs_audio_buffer, (int id, const float* samples, int frames, int channels, int rate), {
    GenoSprintPage.audio.addBuffer(id, HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels),
                                   frames, channels, rate);
});
EM_JS(void, gs_audio_play, (int voice, int buffer, float volume, float pitch, int loop), {
    GenoSprintPage.audio.play(voice, buffer, volume, pitch, loop !== 0);
});
EM_JS(void, gs_audio_stop, (int voice), {
    GenoSprintPage.audio.stop(voice);
});
// clang-format on

namespace engine::web {

bool WebAudioOut::Open() {
    open_ = gs_audio_open() != 0;
    return open_;
}

int WebAudioOut::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
    const int id = nextBuffer_++;
    gs_audio_buffer(id, clip->samples().data(), clip->samplesPerChannel(), clip->channels(),
                    clip->frequency());
    // Holding the clip also keeps its address from being reused by another clip, which would then
    // find this id.
    buffers_[clip.get()] = {clip, id};
    return id;
}

void WebAudioOut::Play(const AudioPlay& play) {
    if (!open_ || !play.clip || play.clip->empty()) return;
    const float volume = play.volume * AudioListener::volume();
    gs_audio_play(static_cast<int>(play.voice), BufferFor(play.clip), volume, std::max(0.01f, play.pitch),
                  play.loop ? 1 : 0);
}

void WebAudioOut::Stop(std::uint32_t voice) {
    if (open_) gs_audio_stop(static_cast<int>(voice));
}

}  // namespace engine::web
