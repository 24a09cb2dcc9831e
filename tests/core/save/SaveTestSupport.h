/*
 * Gives the save tests a throwaway folder, byte-exact file access, a way to run a shell command
 * and a fixed set of sample records. RunCommand builds on the rest: it makes a TempFolder of its
 * own, writes the input there, redirects the three standard streams to files in it, and reads the
 * output back before the folder is removed. A file that cannot be opened reads as empty, so
 * callers cannot tell a missing file from an empty one.
 */
#pragma once
// Shared helpers of the save tests: a temporary folder, whole-file access, running a command, sample records.
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/SaveRecord.h"

namespace SaveTest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gs_save_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal. It returns that same buffer, which is copied into path_.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload reports file errors without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would hold the same path, and the first of the two to die would delete the folder
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators pass every character through, whitespace included, so the bytes
    // arrive unchanged.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `command` through the shell with `input` on standard input.
inline CommandResult RunCommand(const std::string& command, const std::string& input = "") {
    TempFolder io;
    WriteText(io / "in", input);
    // The redirections are appended to the text, so in a pipeline they would bind to its last
    // command only. The single quotes keep each path one word.
    const std::string line =
        command + " < '" + (io / "in") + "' > '" + (io / "out") + "' 2> '" + (io / "err") + "'";
    const int status = std::system(line.c_str());
    CommandResult result;
    // std::system returns a wait status, not the exit code, so the code has to be extracted. -1
    // stands for a shell that did not exit normally.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadText(io / "out");
    result.err = ReadText(io / "err");
    return result;
}

inline std::string SaveFileTool() {
    return std::string(GS_BIN_DIR) + "/savefile";
}

struct NamedRecord {
    const char* name;
    StandardAssets::Data data;
};

// Records that exercise every member: defaults, a typical player, many repeated items (the list's spare
// capacity then needs the long null run), text beyond ASCII, and the 32-bit extremes.
inline std::vector<NamedRecord> SampleRecords() {
    using StandardAssets::Data;
    Data typical;
    typical.privacyPolicyAccepted = true;
    typical.currentLevel = 41;
    typical.allLevels = 57;
    typical.money = 1234;
    typical.soundOn = false;
    typical.haveItems = {"Horn", "Wing", "Tail"};
    typical.saveNextID = 5;
    typical.savePreID = 3;
    typical.counter = 2;
    typical.firstStart = false;

    Data many;
    // 513 = 13 * 37 + 32, so Item0 to Item31 occur 14 times and Item32 to Item36 occur 13 times.
    // 513 is also one more than 512: storage that doubles from a power of two grows to 1024 and
    // leaves 511 slots spare.
    for (int i = 0; i < 513; ++i) many.haveItems.push_back("Item" + std::to_string(i % 37));
    many.counter = 513;

    Data text;
    // The first text returns at the end, so a repeated string is covered together with the empty
    // one.
    text.haveItems = {"Flügel", "翼", "🦖 T-Rex", "", "quote \" and \\ backslash", "line\nbreak", "Flügel"};

    Data extremes;
    extremes.currentLevel = INT32_MAX;
    extremes.allLevels = INT32_MIN;
    extremes.money = -1;
    extremes.saveNextID = INT32_MIN;
    extremes.savePreID = INT32_MAX;
    extremes.counter = -7;
    extremes.hapticOn = false;

    return {{"Defaults", Data{}},
            {"Typical", typical},
            {"ManyRepeatedItems", many},
            {"NonAsciiText", text},
            {"Extremes", extremes}};
}

}  // namespace SaveTest
