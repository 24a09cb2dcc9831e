#pragma once
// Content under the resource folder, addressed by path without extension: "Levels/L4" is
// <root>/Levels/L4.json. Loaded templates are kept, so loading one again costs nothing.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/content/Template.h"

namespace engine {

class Resources {
public:
    // The template at `path`, checked against ComponentRegistry::Global(). Null when no file has that path
    // (a warning) or when it is broken (an error per fault, naming the file and the field); *error gets
    // the faults, one per line.
    static std::shared_ptr<const Template> Load(std::string_view path, std::string* error = nullptr);
    // The sound at <root>/<path>.wav; null when there is none, an empty clip when it is broken.
    static std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path, std::string* error = nullptr);

    // The host's choice; otherwise found at first use as ResourceFinder finds it from the environment.
    static const std::string& root();
    static void SetRoot(std::string folder);
    // Forgets what was loaded (after the registry changed, or between tests).
    static void UnloadAll();
};

}  // namespace engine
