/*
 * Makes the audio components available to templates by name and reads their sound fields from
 * JSON.
 */
#include "platform/content/EngineComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"

namespace engine {

bool FieldCodec<std::shared_ptr<const AudioClip>>::Read(const Json& j, std::shared_ptr<const AudioClip>& out,
                                                        FieldReadContext& ctx) {
    // Cleared first, so null and failing input both leave the field empty.
    out = nullptr;
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.Fail("expected the resource path of a sound or null");
    const std::string path = j.get<std::string>();
    // Runs in the checking pass too, so a missing sound is reported before anything is applied.
    if (!FileSystem::Exists(Resources::root() + "/" + path + ".wav"))
        return ctx.Fail("no sound " + path + ".wav");
    // The clip is loaded only when values are applied; checking alone costs no decoding.
    if (ctx.applying()) out = Resources::LoadAudioClip(path);
    return true;
}

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
