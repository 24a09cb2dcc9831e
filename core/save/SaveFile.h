#pragma once
// The one save file: the persistent data folder followed by the configured save file name ("/data.dat").
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace StandardAssets {

enum class LoadOutcome {
    Loaded,      // the file's values are in force
    NoFile,      // no save yet: every field keeps its value
    Unreadable,  // the file exists but could not be read or decoded: every field keeps its value
    NoFolder,    // no persistent data folder is known
};

// What the player is told after a load that found a save it could not read.
struct SaveNotice {
    bool newerVersion = false;  // the file says it is of a later format than this version reads
    std::string keptAs;         // where the file is kept
};

class SaveFile {
public:
    // Where saves live. The device service sets the platform's persistent data folder here at start-up.
    static void SetFolder(std::string folder);
    static const std::string& Folder() { return folder_; }
    // The folder followed by Config::Settings.saveDataFileName, which brings its own separator.
    static std::string Path();

    // Reads the save into Values and the owned-items store. An unreadable file is reported in one log line
    // and moved aside (see Save); nothing is changed then.
    static LoadOutcome Load();
    // Writes Values and the owned-items store. The old file is replaced atomically, so a failed save leaves
    // it as it was. Before the first save after an unreadable load the unreadable file is kept beside the
    // new one as Path() + ".unreadable" (or ".unreadable.2" and on, when that name is taken); if it cannot
    // be kept, nothing is saved, so it is never overwritten.
    static bool Save();

    // Set by a load that found an unreadable file, until the player has been told (AcknowledgeNotice).
    static const std::optional<SaveNotice>& Notice() { return notice_; }
    static void AcknowledgeNotice() { notice_.reset(); }

    // Files larger than this are not read.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

private:
    static bool KeepUnreadableAside();
    static bool Encode(std::vector<std::uint8_t>& bytes);

    static inline std::string folder_;
    static inline bool unreadablePending_ = false;
    static inline std::string asideName_;  // where the unreadable file goes at the next save
    static inline std::optional<SaveNotice> notice_;
};

}  // namespace StandardAssets
