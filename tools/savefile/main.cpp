// savefile: shows and writes the game's save file for support and tests.
//   savefile dump FILE    prints the record as one JSON object (exit 0), or one line on standard error
//                         naming the byte offset and the reason it cannot be decoded (exit 2)
//   savefile write FILE   reads such an object from standard input (missing keys take their defaults) and
//                         writes the file exactly as the game saves it
#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "core/save/DataJson.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "platform/content/JsonText.h"
#include "platform/core/FileSystem.h"

namespace {

using StandardAssets::Data;

constexpr int kUsageError = 1;
constexpr int kDataError = 2;

int Fail(const std::string& message) {
    std::cerr << "savefile: " << message << "\n";
    return kDataError;
}

int Dump(const std::string& path) {
    const auto file = engine::FileSystem::ReadAll(path, StandardAssets::SaveFile::kMaxFileBytes);
    if (file.status != engine::FileSystem::ReadStatus::Ok) return Fail(file.error);
    Data data;
    StandardAssets::Nrbf::DecodeError error;
    if (!StandardAssets::DecodeData(file.bytes, data, error))
        return Fail("cannot decode '" + path + "' " + error.Describe());
    std::cout << StandardAssets::DataToJson(data).dump(2, ' ', false,
                                                       nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

int Write(const std::string& path) {
    const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    nlohmann::ordered_json json;
    if (std::string why; !engine::ParseJsonText(input, json, why)) return Fail("standard input: " + why);
    Data data;
    std::string error;
    if (!StandardAssets::DataFromJson(json, data, error)) return Fail(error);
    if (data.skins || data.select || data.watch)
        std::cerr << "savefile: note: skins, select and watch are written as null, as the game saves them\n";
    std::vector<std::uint8_t> bytes;
    if (!StandardAssets::EncodeDataWithinLimits(data, StandardAssets::SaveFile::kMaxFileBytes, bytes, error))
        return Fail("not written, the game could not read it back: " + error);
    const auto written = engine::FileSystem::WriteAtomically(path, bytes);
    if (!written) return Fail(written.error);
    return 0;
}

int Run(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "dump") return Dump(argv[2]);
    if (command == "write") return Write(argv[2]);
    std::cerr << "usage: savefile dump FILE | savefile write FILE < record.json\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    // A fault nobody foresaw still ends in one line and an exit code, not in an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
