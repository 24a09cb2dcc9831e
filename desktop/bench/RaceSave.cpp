/*
 * Builds a minimal save, encodes it within the file size limit and writes it, stopping at the
 * first step that fails and handing back its reason.
 */
#include "desktop/bench/RaceSave.h"

#include <cstdint>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "platform/core/FileSystem.h"

namespace engine::desktop {

bool WriteSaveAtLevel(const std::string& dataDir, int level, std::string& error) {
    StandardAssets::Data data;
    data.privacyPolicyAccepted = true;
    data.currentLevel = level;
    data.haveItems = {"DinoFoot"};
    std::vector<std::uint8_t> bytes;
    if (!StandardAssets::EncodeDataWithinLimits(data, StandardAssets::SaveFile::kMaxFileBytes, bytes, error))
        return false;
    FileResult result = FileSystem::CreateDirectories(dataDir);
    // Skipped when the folder could not be made, so result keeps the first failure.
    if (result) result = FileSystem::WriteAtomically(dataDir + "/data.dat", bytes);
    if (!result) error = result.error;
    return result.ok;
}

}  // namespace engine::desktop
