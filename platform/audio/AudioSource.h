#pragma once
// A sound emitter on a scene object. Play starts its clip (again from the start); PlayOneShot plays a clip
// once on top of whatever the source already plays, so repeated effects overlap. Sound runs in real time.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // the settings, not what plays

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // Something this source started still sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        std::uint32_t id;
        double endsAt;  // real time; infinite while looping
        bool main;
    };
    void StartVoice(std::shared_ptr<const AudioClip> what, float volumeScale, bool oneShot);
    void ForgetEnded();

    std::vector<Voice> voices_;
};

// The ears of the scene; one per scene. The volume is the master volume the mixer applies.
class AudioListener : public Behaviour {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0.0f ? 0.0f : v; }

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
