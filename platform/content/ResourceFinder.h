#pragma once
// Where the game's files are, looked up at run time so that a copy runs wherever it was installed:
// the resource folder (installed as <prefix>/share/genosprint beside <prefix>/bin; the build folder has the
// same shape) and the font faces (shipped in the resource folder, or from the system's font packages).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FoundPath {
    std::string path;                // empty when no place held what was looked for
    std::vector<std::string> tried;  // every place looked at, in order
    bool found() const { return !path.empty(); }
};

struct ResourceLookup {
    std::string option;       // chosen on the command line: then the only place looked at
    std::string environment;  // the environment's choice: the only place looked at when there is no option
    std::string executable;   // the running program: its ../share/genosprint
    std::string marker;       // a file every resource folder holds ("" : the folder itself is enough)
};

// One face of a Debian font package: the file and the folder the package installs it in, under
// <data dir>/fonts/truetype/ (or <data dir>/fonts/).
struct FontFace {
    std::string_view file;
    std::string_view folder;
    std::string_view package;
};

class ResourceFinder {
public:
    static constexpr const char* kEnvironmentVariable = "GENOSPRINT_RESOURCES";
    static constexpr const char* kInstalledFolder = "../share/genosprint";

    static FoundPath FindResources(const ResourceLookup& lookup);
    // The lookup with the environment's choice and this program's path filled in.
    static ResourceLookup FromEnvironment(std::string option = {}, std::string marker = {});
    // What to tell the player when FindResources found nothing.
    static std::string NotFoundMessage(const FoundPath& search);
    // The running program's path from /proc/self/exe; "" where the system does not say.
    static std::string ExecutablePath();

    // The face in <resource folder>/fonts/, else in the font folders of the data folders: beside the
    // program (../share), $XDG_DATA_HOME (~/.local/share), $XDG_DATA_DIRS (/usr/local/share:/usr/share).
    static FoundPath FindFont(const FontFace& face, const std::string& resourceFolder);
    // What to tell the player when no face for `font` was found at any of the places `tried`.
    static std::string FontNotFoundMessage(std::string_view font, std::string_view package,
                                           const std::vector<std::string>& tried);
};

}  // namespace engine
