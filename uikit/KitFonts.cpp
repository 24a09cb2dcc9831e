#include "uikit/KitFonts.h"

#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace StandardAssets {

const std::vector<KitFontFace>& KitFontFaces() {
    static const std::vector<KitFontFace> faces{
        {"Comfortaa Bold", "Comfortaa-Bold.ttf", "fonts-comfortaa"},
        {"League Spartan Black", "LeagueSpartan-Black.otf", "fonts-league-spartan"},
    };
    return faces;
}

std::vector<std::string> FontFolders() {
    return {engine::Resources::root() + "/fonts/", "/usr/share/fonts/truetype/comfortaa/",
            "/usr/share/fonts/opentype/league-spartan/", "/usr/local/share/fonts/"};
}

std::vector<std::shared_ptr<engine::Font>> LoadKitFonts(const std::vector<std::string>& folders) {
    std::vector<std::shared_ptr<engine::Font>> fonts;
    for (const KitFontFace& face : KitFontFaces()) {
        auto font = std::make_shared<engine::Font>();
        font->name = face.name;
        for (const std::string& folder : folders) {
            if (!engine::FileSystem::Exists(folder + face.file)) continue;
            font->file = folder + face.file;
            break;
        }
        if (font->file.empty())
            engine::Log::Warning(std::string("SA: font '") + face.name + "' not found (" + face.file +
                                 ", Debian package " + face.package + "); texts use the fallback font");
        else
            engine::Log::Info(std::string("SA: font '") + face.name + "' from " + font->file);
        fonts.push_back(std::move(font));
    }
    return fonts;
}

}  // namespace StandardAssets
