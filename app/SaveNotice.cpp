/*
 * Turns the save loader's pending notice into a dialog: the wording is composed from the notice
 * first, and the notice stays pending until the player presses the button.
 */
#include "app/SaveNotice.h"

#include <string>

#include "platform/device/Application.h"

namespace GenoSprint {

StandardAssets::KitDialogText SaveNoticeText(const StandardAssets::SaveNotice& notice, bool showWhere) {
    StandardAssets::KitDialogText text;
    text.title = "Save not loaded";
    text.message = notice.newerVersion ? "Your saved game is from a newer version and cannot be read here."
                                       : "Your saved game is damaged and could not be read.";
    // "/data/old/a.bak" splits into "a.bak" and "/data/old". Without a slash, or with only a
    // leading one, the folder is empty and the short text is used even when `showWhere` is set.
    const std::size_t slash = notice.keptAs.rfind('/');
    const std::string name = slash == std::string::npos ? notice.keptAs : notice.keptAs.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "" : notice.keptAs.substr(0, slash);
    text.message += showWhere && !folder.empty()
                        ? "\n\nThe old file is kept as " + name + " in\n" + folder + "\n\n"
                        : "\n\nThe old file is kept.\n\n";
    text.message += "A new game starts now.";
    return text;
}

void AddSaveNotice(engine::GameObject& canvas) {
    const std::optional<StandardAssets::SaveNotice>& notice = StandardAssets::SaveFile::Notice();
    // BuildGameScene tests this too, to avoid creating an empty canvas.
    if (!notice) return;
    StandardAssets::KitDialog(canvas, SaveNoticeText(*notice, engine::Application::dataFolderBrowsable()),
                              [] { StandardAssets::SaveFile::AcknowledgeNotice(); });
}

}  // namespace GenoSprint
