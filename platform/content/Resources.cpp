/*
 * Loads templates and sounds by path below one root folder and shares each loaded object through a
 * cache. A request looks in the cache, then checks the path, then reads the file; root() settles
 * the folder when a file is first needed. All calls share one ResourceState, and changing the root
 * empties both caches, since their keys don't include the root.
 */
#include "platform/content/Resources.h"

#include <map>

#include "platform/content/ResourceFinder.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// 16 * 1,048,576 = 16,777,216 bytes. The "larger than 16 MB" message in Load repeats this limit
// and must change with it.
constexpr std::size_t kMaxTemplateBytes = 16u << 20;

struct ResourceState {
    std::string root;  // found at first use unless the host chose one
    // std::less<> lets find() take a string_view without building a std::string for each lookup.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

ResourceState& state() {
    static ResourceState s;
    return s;
}

// Paths stay inside the resource folder.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        // Whole segments are compared: "Levels/../x" is refused, while "Levels/a..b" passes.
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

// True means refused, with the reason already logged and stored, so the caller just returns null.
bool Refuse(std::string_view path, std::string* error) {
    if (IsSafe(path)) return false;
    const std::string why =
        "Resources: \"" + std::string(path) + "\" is not a path inside the resource folder";
    Log::Error(why);
    if (error) *error = why;
    return true;
}

void Missing(const std::string& file, std::string* error) {
    Log::Warning("Resources: no resource " + file);
    if (error) *error = file + ": no such resource";
}

// The folder beside the program (or the environment's choice), as for an installed game.
std::string FoundRoot() {
    const FoundPath found = ResourceFinder::FindResources(ResourceFinder::FromEnvironment());
    if (found.found()) return found.path;
    Log::Error("Resources: " + ResourceFinder::NotFoundMessage(found));
    // root() stores this fallback too, so the search and its error aren't repeated on each load.
    // It is relative to the working directory.
    return "resources";
}

}  // namespace

const std::string& Resources::root() {
    ResourceState& s = state();
    // An empty root means not chosen yet, so SetRoot("") brings the search back at the next use.
    if (s.root.empty()) s.root = FoundRoot();
    return s.root;
}
void Resources::SetRoot(std::string folder) {
    state().root = std::move(folder);
    UnloadAll();
}

void Resources::UnloadAll() {
    // Only the cache's share is dropped; templates and clips still held by callers live on.
    state().templates.clear();
    state().clips.clear();
}

std::shared_ptr<const Template> Resources::Load(std::string_view path, std::string* error) {
    if (error) error->clear();
    auto cached = state().templates.find(path);
    // The check of the path can wait until after this lookup, because only paths that passed it
    // are ever stored.
    if (cached != state().templates.end()) return cached->second;
    if (Refuse(path, error)) return nullptr;

    const std::string file = std::string(path) + ".json";
    FileSystem::ReadResult read = FileSystem::ReadAll(root() + "/" + file, kMaxTemplateBytes);
    // A missing file is a warning and returns early; an unreadable, oversized or broken one goes
    // on to the fault list and is logged as errors.
    if (read.status == FileSystem::ReadStatus::NotFound) {
        Missing(file, error);
        return nullptr;
    }
    std::vector<std::string> faults;
    std::shared_ptr<const Template> loaded;
    if (read.status == FileSystem::ReadStatus::Ok) {
        const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
        loaded = Template::Parse(text, file, ComponentRegistry::Global(), &faults);
    } else {
        faults.push_back(
            file + ": " +
            (read.status == FileSystem::ReadStatus::TooLarge ? "larger than 16 MB" : read.error));
    }
    std::string joined;
    for (const std::string& f : faults) {
        Log::Error("Resources: " + f);
        joined += (joined.empty() ? "" : "\n") + f;
    }
    if (error) *error = joined;
    // Only a faultless template is kept. After a failure the next Load reads the file again, so a
    // corrected file is picked up without UnloadAll.
    if (loaded) state().templates.emplace(std::string(path), loaded);
    return loaded;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path, std::string* error) {
    if (error) error->clear();
    auto cached = state().clips.find(path);
    if (cached != state().clips.end()) return cached->second;
    if (Refuse(path, error)) return nullptr;
    const std::string file = std::string(path) + ".wav";
    const std::string full = root() + "/" + file;
    if (!FileSystem::Exists(full)) {
        Missing(file, error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = AudioClip::LoadWav(full, error);
    // Unlike Load, this keeps whatever LoadWav returned, so the file isn't read again until
    // UnloadAll.
    state().clips.emplace(std::string(path), clip);
    return clip;
}

}  // namespace engine
