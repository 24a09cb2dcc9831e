#pragma once
// The player is told about a save the game could not read: what happened, that the old file is kept (and
// where, when the player can open the data folder) and that a new game starts.
#include "core/save/SaveFile.h"
#include "uikit/KitDialog.h"

namespace engine {
class GameObject;
}

namespace GenoSprint {

/// The dialog's texts for the notice; `showWhere` names the kept file.
StandardAssets::KitDialogText SaveNoticeText(const StandardAssets::SaveNotice& notice, bool showWhere);

/// Shows the notice of the last load, if any, over `canvas`; its button marks it read for the process.
void AddSaveNotice(engine::GameObject& canvas);

}  // namespace GenoSprint
