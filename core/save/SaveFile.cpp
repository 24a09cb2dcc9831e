/*
 * Moves the game's record between one file on disk, a Data value and the process-wide state. Load
 * reads, decodes, bounds and applies the file; one it cannot read stays in place and is only
 * marked. Save acts on that mark first, renaming the file, and then captures, encodes and writes
 * the state. The static members carry the folder, the mark, the chosen name and the player's
 * notice between calls, so SetFolder has to come before either.
 */
#include "core/save/SaveFile.h"

#include "core/Config.h"
#include "core/save/SaveRecord.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace StandardAssets {

namespace {

using engine::FileSystem;
using engine::Log;

constexpr int kMaxKeptUnreadable = 99;

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "literal" + std::string&&.
std::string AsideName(const std::string& path, int number) {
    std::string name = path + ".unreadable";
    if (number != 1) name.append(".").append(std::to_string(number));
    return name;
}

// The first free name; when all are taken, the last one is reused.
std::string FreeAsideName(const std::string& path) {
    // Numbers 1 to 98 are tried in turn, giving ".unreadable", then ".unreadable.2" and on. Number
    // 99 is returned unchecked, which ends the search.
    for (int number = 1; number < kMaxKeptUnreadable; ++number)
        if (!FileSystem::NameTaken(AsideName(path, number))) return AsideName(path, number);
    return AsideName(path, kMaxKeptUnreadable);
}

bool HasFolder(const char* operation) {
    // With an empty folder, Path() would be the file name alone with its leading separator, a
    // place at the root of the file system.
    if (!SaveFile::Folder().empty()) return true;
    Log::Error(std::string("SA: no persistent data folder is set; ") + operation);
    return false;
}

}  // namespace

std::string SaveFile::Path() {
    return folder_ + Config::Settings.saveDataFileName;
}

void SaveFile::SetFolder(std::string folder) {
    folder_ = std::move(folder);
    // The mark belongs to a file in the previous folder. Left set, it would make the next save
    // rename a file that no load had judged.
    unreadablePending_ = false;
}

LoadOutcome SaveFile::Load() {
    if (!HasFolder("the save is not loaded")) return LoadOutcome::NoFolder;
    const std::string path = Path();
    if (!FileSystem::Exists(path)) return LoadOutcome::NoFile;
    const FileSystem::ReadResult file = FileSystem::ReadAll(path, kMaxFileBytes);
    if (file.status == FileSystem::ReadStatus::NotFound) return LoadOutcome::NoFile;
    std::string why = file.error;
    bool newer = false;
    if (file.status == FileSystem::ReadStatus::Ok) {
        Data data;
        Nrbf::DecodeError error;
        if (DecodeData(file.bytes, data, error)) {
            // Must come before ApplyData, so that out-of-range numbers do not reach the live
            // state.
            BoundSavedNumbers(data);
            ApplyData(data);
            unreadablePending_ = false;
            notice_.reset();
            return LoadOutcome::Loaded;
        }
        why = "cannot decode it " + error.Describe();
        newer = error.newerFormat;
    }
    asideName_ = FreeAsideName(path);
    Log::Error("SA: save file '" + path + "' is unreadable (" + why +
               "); playing on with the defaults, the file is kept as '" + asideName_ + "'");
    unreadablePending_ = true;
    notice_ = SaveNotice{newer, asideName_};
    return LoadOutcome::Unreadable;
}

bool SaveFile::KeepUnreadableAside() {
    const std::string path = Path();
    if (!FileSystem::Exists(path)) return true;
    // Another file may have taken the name since the load, so it is checked again just before the
    // rename.
    if (asideName_.empty() || FileSystem::NameTaken(asideName_)) asideName_ = FreeAsideName(path);
    const engine::FileResult moved = FileSystem::Rename(path, asideName_);
    if (!moved)
        Log::Error("SA: not saving, the unreadable save file could not be kept aside: " + moved.error);
    return moved.ok;
}

// The members kept from a later version go along while the record fits; when they make it too large, the
// game's own values are saved without them rather than not at all.
bool SaveFile::Encode(std::vector<std::uint8_t>& bytes) {
    Data data = CaptureData();
    std::string refused;
    if (EncodeDataWithinLimits(data, kMaxFileBytes, bytes, refused)) return true;
    if (!data.kept.empty()) {
        Log::Warning("SA: the members kept from another version do not fit the save (" + refused +
                     "); they are left out");
        data.kept.clear();
        // The live copy goes too, so later saves do not try these members again.
        KeptMembers::members.clear();
        if (EncodeDataWithinLimits(data, kMaxFileBytes, bytes, refused)) return true;
    }
    Log::Error("SA: save failed, the previous save file is unchanged: " + refused);
    return false;
}

bool SaveFile::Save() {
    if (!HasFolder("the game is not saved")) return false;
    if (unreadablePending_) {
        if (!KeepUnreadableAside()) return false;
        // The unreadable file has left Path() by now, so the mark is dropped even if a later step
        // fails.
        unreadablePending_ = false;
    }
    if (const engine::FileResult folder = FileSystem::CreateDirectories(folder_); !folder) {
        Log::Error("SA: save failed: " + folder.error);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!Encode(bytes)) return false;
    const engine::FileResult written = FileSystem::WriteAtomically(Path(), bytes);
    if (!written) Log::Error("SA: save failed, the previous save file is unchanged: " + written.error);
    return written.ok;
}

}  // namespace StandardAssets
