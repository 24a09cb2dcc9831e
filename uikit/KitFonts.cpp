/*
 * Looks up a file for each face in a fixed table and wraps it in a font object, found or not. The
 * result follows the table's order, and Resources::GetFont relies on those positions.
 */
#include "uikit/KitFonts.h"

#include "platform/content/ResourceFinder.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

// Swapping rows here swaps the fonts on screen, since GetFont picks 1 for Valken and 0 otherwise.
const std::vector<KitFontFace>& KitFontFaces() {
    static const std::vector<KitFontFace> faces{
        {"Comfortaa Bold", "Comfortaa-Bold.ttf", "comfortaa", "fonts-comfortaa"},
        {"League Spartan Black", "LeagueSpartan-Black.otf", "league-spartan", "fonts-league-spartan"},
    };
    return faces;
}

std::vector<std::shared_ptr<engine::Font>> LoadKitFonts(const std::string& resourceFolder) {
    std::vector<std::shared_ptr<engine::Font>> fonts;
    for (const KitFontFace& face : KitFontFaces()) {
        auto font = std::make_shared<engine::Font>();
        font->name = face.name;
        const engine::FoundPath found =
            engine::ResourceFinder::FindFont({face.file, face.folder, face.package}, resourceFolder);
        font->file = found.path;
        if (found.found())
            engine::Log::Info(std::string("SA: font '") + face.name + "' from " + found.path);
        else
            engine::Log::Warning(
                "SA: " + engine::ResourceFinder::FontNotFoundMessage(face.name, face.package, found.tried) +
                "; texts use the fallback font");
        // Added even when no file was found: skipping a missing Comfortaa would move League
        // Spartan to index 0.
        fonts.push_back(std::move(font));
    }
    return fonts;
}

}  // namespace StandardAssets
