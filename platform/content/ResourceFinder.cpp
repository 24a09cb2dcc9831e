/*
 * Finds the resource folder and the font faces at run time. Each search builds an ordered list of
 * candidate paths, from an explicit choice, the environment or the program's own location, and
 * stops at the first that exists. FoundPath carries the hit together with the places tried, and
 * the message functions print those places when a search fails. Nothing is kept between calls.
 */
#include "platform/content/ResourceFinder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// An unset variable and one set to nothing both come back as "", which the callers take as no
// choice made.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Normal(const fs::path& path) {
    // "/opt/game/bin/../share/genosprint" becomes "/opt/game/share/genosprint" by text alone,
    // without touching the disk. Trailing slashes go so that AddOnce sees equal folders as equal;
    // the size test keeps "/" itself.
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

bool HoldsResources(const std::string& folder, const std::string& marker) {
    std::error_code ignored;
    // The error_code overloads keep a failed query from throwing: a place that can't be examined
    // counts as not there.
    if (!fs::is_directory(folder, ignored)) return false;
    return marker.empty() || fs::is_regular_file(fs::path(folder) / marker, ignored);
}

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    for (const std::string& known : list)
        if (known == item) return;
    list.push_back(item);
}

std::vector<std::string> ResourceCandidates(const ResourceLookup& lookup) {
    // The first source that is set is the sole candidate. A mistyped option therefore ends in "not
    // found" naming that folder, instead of quietly running with other resources.
    if (!lookup.option.empty()) return {Normal(lookup.option)};
    if (!lookup.environment.empty()) return {Normal(lookup.environment)};
    if (lookup.executable.empty()) return {};
    return {Normal(fs::path(lookup.executable).parent_path() / ResourceFinder::kInstalledFolder)};
}

std::vector<std::string> SplitFolders(const std::string& list) {
    std::vector<std::string> folders;
    std::size_t start = 0;
    while (start <= list.size()) {
        // "/a::b:/c" gives "/a" and "/c": the empty entry fails colon > start, "b" is relative,
        // and the last entry ends at size(). The length test comes first so that list[start] is
        // read only for a non-empty entry.
        const std::size_t colon = std::min(list.find(':', start), list.size());
        // Relative entries are ignored, as the XDG rules ask.
        if (colon > start && list[start] == '/') folders.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    return folders;
}

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders;
    const std::string program = ResourceFinder::ExecutablePath();
    if (!program.empty()) AddOnce(folders, Normal(fs::path(program).parent_path() / "../share"));
    const std::string dataHome = Environment("XDG_DATA_HOME");
    const std::string home = Environment("HOME");
    // A relative XDG_DATA_HOME is passed over like an unset one, and the folder under HOME takes
    // its place.
    if (!dataHome.empty() && dataHome.front() == '/')
        AddOnce(folders, Normal(dataHome));
    else if (!home.empty())
        AddOnce(folders, Normal(fs::path(home) / ".local/share"));
    std::vector<std::string> system = SplitFolders(Environment("XDG_DATA_DIRS"));
    // Also reached when XDG_DATA_DIRS is set but holds no absolute entry.
    if (system.empty()) system = {"/usr/local/share", "/usr/share"};
    // Order is priority, and a repeated folder keeps its earliest place. A program in /usr/bin
    // puts /usr/share first, so the default /usr/share adds nothing here.
    for (const std::string& folder : system) AddOnce(folders, Normal(folder));
    return folders;
}

FoundPath FirstExisting(std::vector<std::string> candidates) {
    FoundPath result;
    for (std::string& candidate : candidates) {
        std::error_code ignored;
        const bool there = fs::is_regular_file(candidate, ignored);
        // The candidate is tested before it is moved from; afterwards its text lives in tried,
        // which is why the hit is copied from there.
        result.tried.push_back(std::move(candidate));
        if (there) {
            result.path = result.tried.back();
            break;
        }
    }
    return result;
}

std::string Listed(const std::vector<std::string>& places) {
    std::string text;
    for (const std::string& place : places) text += "\n  " + place;
    return text;
}

}  // namespace

FoundPath ResourceFinder::FindResources(const ResourceLookup& lookup) {
    FoundPath result;
    for (std::string& candidate : ResourceCandidates(lookup)) {
        const bool holds = HoldsResources(candidate, lookup.marker);
        result.tried.push_back(std::move(candidate));
        if (holds) {
            result.path = result.tried.back();
            break;
        }
    }
    return result;
}

ResourceLookup ResourceFinder::FromEnvironment(std::string option, std::string marker) {
    return {std::move(option), Environment(kEnvironmentVariable), ExecutablePath(), std::move(marker)};
}

std::string ResourceFinder::NotFoundMessage(const FoundPath& search) {
    std::string text = "the game's resource folder was not found; looked in:";
    // The list is empty only when neither option nor environment is set and the executable path is
    // unknown.
    text += search.tried.empty() ? std::string("\n  (nowhere: the program's own path is unknown)")
                                 : Listed(search.tried);
    text += std::string("\nPoint to it with --resources DIR or the environment variable ") +
            kEnvironmentVariable + ".";
    return text;
}

std::string ResourceFinder::ExecutablePath() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

FoundPath ResourceFinder::FindFont(const FontFace& face, const std::string& resourceFolder) {
    std::vector<std::string> candidates;
    const std::string file(face.file);
    if (!resourceFolder.empty()) candidates.push_back(Normal(fs::path(resourceFolder) / "fonts" / file));
    for (const std::string& data : DataFolders()) {
        // Both layouts are tried within one data folder before the next, so a nearer folder wins
        // whichever layout it uses.
        candidates.push_back(Normal(fs::path(data) / "fonts/truetype" / face.folder / file));
        candidates.push_back(Normal(fs::path(data) / "fonts" / face.folder / file));
    }
    return FirstExisting(std::move(candidates));
}

std::string ResourceFinder::FontNotFoundMessage(std::string_view font, std::string_view package,
                                                const std::vector<std::string>& tried) {
    return "no face found for '" + std::string(font) + "' (install the Debian package " +
           std::string(package) + "); looked in:" + Listed(tried);
}

}  // namespace engine
