#pragma once
// The kit's two fonts, from Debian font packages that scripts/deps.sh installs: index 0 (every font choice
// but Valken) is Comfortaa Bold, rounded and friendly; index 1 (Valken, the default) is League Spartan Black,
// a heavy geometric display face. A face that cannot be found gets a clear log line and the fallback font.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

namespace StandardAssets {

struct KitFontFace {
    const char* name;
    const char* file;     // the face's file
    const char* folder;   // the folder its Debian package installs it in, under the system's font folders
    const char* package;  // the Debian package that ships it
};

/// Index 0 and index 1 of the kit's fonts.
const std::vector<KitFontFace>& KitFontFaces();

/// The kit's fonts, each with the file found for it in <resource folder>/fonts/ or the system's font folders
/// (none when missing: the renderer's fallback font).
std::vector<std::shared_ptr<engine::Font>> LoadKitFonts(const std::string& resourceFolder);

}  // namespace StandardAssets
