#pragma once
// The runtime's own component types for templates, and the field codec for sounds: a sound field holds a
// resource path without extension ("Sounds/Hit" is <root>/Sounds/Hit.wav).
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/ComponentRegistry.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static bool Read(const Json& j, std::shared_ptr<const AudioClip>& out, FieldReadContext& ctx);
};

// AudioSource (clip, volume, pitch, loop, mute, playOnAwake) and AudioListener.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
