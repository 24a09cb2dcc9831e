#pragma once
// The game's only way to files: whole-file reads with a size cap and atomic whole-file writes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error;  // what went wrong, with the system's reason, when not ok

    explicit operator bool() const { return ok; }
    static FileResult Failure(std::string why) { return {false, std::move(why)}; }
};

class FileSystem {
public:
    enum class ReadStatus { Ok, NotFound, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Ok;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };

    // Reads the whole file, refusing files larger than maxBytes without reading them, and anything that is
    // not a regular file (a pipe, a device, a folder) without waiting on it.
    static ReadResult ReadAll(const std::string& path, std::size_t maxBytes);
    // Writes `bytes` to `path` + ".tmp" in the same folder, flushes it to the device and renames it over
    // `path`: a crash or a full disk leaves either the old file or the new one, never a part of either.
    // The temporary file is always created new (a link or file left at its name is removed, not written
    // through). Each call makes the process ignore SIGXFSZ, so a file size limit fails the write
    // like a full disk instead of ending the game.
    static FileResult WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool Exists(const std::string& path);
    // Whether anything stands at the name itself: a link counts, even one that leads nowhere.
    static bool NameTaken(const std::string& path);
    // Whether the name is a regular file or a link to one.
    static bool IsRegularFile(const std::string& path);
    // Removes what stands at the name (a link itself, not what it leads to).
    static FileResult Remove(const std::string& path);
    // Makes room for a file started anew at `path`: a regular file there (or a link to one) is kept as
    // `previous`, replacing it; anything else at the name (a link leading nowhere, a pipe, a folder) is
    // removed and `removedOther` set, so the new file is created in place, never through a link.
    static FileResult MakeRoomForNewFile(const std::string& path, const std::string& previous,
                                         bool& removedOther);
    // Replaces `to` if it exists.
    static FileResult Rename(const std::string& from, const std::string& to);
    static FileResult CreateDirectories(const std::string& path);
    // Told the path after every whole-file write and rename that succeeded (the browser front end copies
    // its data folder to the page's storage then). Null: nobody is told.
    using WriteListener = void (*)(const std::string& path);
    static void SetWriteListener(WriteListener listener);
    // Whether whole-file writes wait for the device (on by default). A process whose files are scratch,
    // thrown away when it ends (the autoplay workers, benchmarks), turns it off: its writes still replace
    // files atomically, only a power loss could lose them.
    static void SetFlushToDevice(bool flush);
};

}  // namespace engine
