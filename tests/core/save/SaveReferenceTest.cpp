// Both directions against the platform's standard BinaryFormatter (Mono), the reference of the save format:
// files the game writes must deserialise there into the same values, and files it serialises must be read
// by the game into the same values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/Values.h"
#include "core/save/DataJson.h"
#include "core/save/EndItemState.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using nlohmann::ordered_json;
using StandardAssets::Data;
using StandardAssets::DictionaryEntries;

// Gives each test a temporary folder of its own and runs the reference program under Mono. The
// tests change static game state and the save folder, which TearDown puts back.
class SaveReference : public testing::Test {
protected:
    void SetUp() override {
        const std::string mono = GS_MONO;
        const std::string reference = GS_SAVE_REFERENCE;
        std::string missing;
        // Both settings are fixed when the build is configured, so an empty one means the tool was
        // not found then. A path that is set may still lack its file, hence the second check.
        if (mono.empty() || reference.empty()) {
            missing = "mcs or mono was not found when the build was configured";
        } else if (!std::filesystem::exists(reference)) {
            missing = reference + " was not built";
        }
        if (missing.empty()) return;
        const char* ci = std::getenv("CI");
        // Without the reference a local run skips the test, but a CI run fails, so that the
        // comparison cannot drop out there unnoticed. FAIL returns from SetUp, so the skip below
        // is not reached, and in either case the test body does not run.
        if (ci != nullptr && std::string(ci) == "true")
            FAIL() << "The Mono reference of the save format is required in CI, but " << missing
                   << ". Install it with scripts/deps.sh test and configure again.";
        GTEST_SKIP() << "Mono reference not available: " << missing;
    }

    void TearDown() override {
        StandardAssets::Values::ResetToDefaults();
        GenoSprint::EndItemState::ResetToDefaults();
        StandardAssets::SaveFile::SetFolder("");
    }

    // The two program paths are quoted here, but arguments goes to the shell as it is, so callers
    // quote the paths in it. The input is handed to the program, which is how records reach the
    // write command.
    static SaveTest::CommandResult Reference(const std::string& arguments, const std::string& input = "") {
        return SaveTest::RunCommand("'" + std::string(GS_MONO) + "' '" + GS_SAVE_REFERENCE + "' " + arguments,
                                    input);
    }

    // What the reference makes of `path`, as the JSON object savefile dump prints.
    static ordered_json ReferenceDump(const std::string& path) {
        const auto result = Reference("dump '" + path + "'");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // After a failed run the output is not parsed. The null value returned instead then fails
        // the caller's comparison as well.
        return result.exitCode == 0 ? ordered_json::parse(result.out) : ordered_json();
    }

    SaveTest::TempFolder folder_;
};

TEST_F(SaveReference, FilesTheGameSavesDeserialiseIntoTheSameValues) {
    StandardAssets::SaveFile::SetFolder(folder_.path());
    for (const auto& [name, data] : SaveTest::SampleRecords()) {
        StandardAssets::ApplyData(data);
        ASSERT_TRUE(StandardAssets::SaveFile::Save()) << name;
        // Each record is saved to the same path, so it has to be dumped before the next round
        // overwrites it.
        EXPECT_EQ(ReferenceDump(StandardAssets::SaveFile::Path()), StandardAssets::DataToJson(data)) << name;
    }
}

// A record to be serialised by the reference. The name also serves as the file name, so it must be
// unique.
struct ReferenceRecord {
    const char* name;
    Data data;
    int capacity;  // slots of the serialised list; -1 lets it grow as items are added
};

std::vector<ReferenceRecord> ReferenceRecords() {
    std::vector<ReferenceRecord> records;
    for (const auto& [name, data] : SaveTest::SampleRecords()) records.push_back({name, data, -1});
    Data dictionaries = SaveTest::SampleRecords()[1].data;
    // Covers what the null dictionaries of the game's own files cannot: both boolean values, a
    // non-ASCII key, text and a negative number.
    dictionaries.skins = DictionaryEntries{{"Rex", true}, {"Ptera", false}, {"Flügelsaurier", true}};
    dictionaries.select = DictionaryEntries{{"head", std::string("Horn")}, {"tail", std::string("")}};
    dictionaries.watch = DictionaryEntries{{"ads", std::int64_t{3}}, {"negative", std::int64_t{-7}}};
    records.push_back({"NonNullDictionaries", dictionaries, -1});
    Data empty;
    // Present but without entries, which must stay distinct from a null dictionary.
    empty.skins = DictionaryEntries{};
    empty.select = DictionaryEntries{};
    empty.watch = DictionaryEntries{};
    records.push_back({"EmptyDictionaries", empty, -1});
    Data spare;
    spare.haveItems = {"Horn", "Wing", "Horn"};
    // Three items in 1000 slots leave 997 nulls, more than a one-byte run count can hold. The next
    // record has the same items in exactly 3 slots and so no nulls at all.
    records.push_back({"LongNullRun", spare, 1000});
    records.push_back({"NoSpareCapacity", spare, 3});
    return records;
}

TEST_F(SaveReference, FilesTheReferenceSerialisesAreReadIntoTheSameValues) {
    for (const auto& [name, data, capacity] : ReferenceRecords()) {
        const std::string path = folder_ / (std::string(name) + ".dat");
        const std::string json = StandardAssets::DataToJson(data).dump();
        // A capacity of -1 leaves the argument out altogether, and the list grows by itself.
        const auto written =
            Reference("write '" + path + "'" + (capacity >= 0 ? " " + std::to_string(capacity) : ""), json);
        ASSERT_EQ(written.exitCode, 0) << name << ": " << written.err;

        Data decoded;
        StandardAssets::Nrbf::DecodeError error;
        ASSERT_TRUE(StandardAssets::DecodeData(SaveTest::ReadBytes(path), decoded, error))
            << name << ": " << error.Describe();
        EXPECT_EQ(decoded, data) << name;

        // A second check on the same file: the project's own tool and the reference must print the
        // same JSON. An ordered_json comparison also takes the order of the keys into account.
        const auto dumped = SaveTest::RunCommand(SaveTest::SaveFileTool() + " dump '" + path + "'");
        ASSERT_EQ(dumped.exitCode, 0) << name << ": " << dumped.err;
        EXPECT_EQ(ordered_json::parse(dumped.out), ReferenceDump(path)) << name;
    }
}

// Goes through SaveFile instead of DecodeData, so finding the file, decoding it and applying it to
// the game's state are tested together. The filled skins member must not keep the file from
// loading.
TEST_F(SaveReference, TheGameLoadsAReferenceFileIntoItsState) {
    Data data = SaveTest::SampleRecords()[3].data;  // non-ASCII items with a repeat
    data.currentLevel = 17;
    data.skins = DictionaryEntries{{"Rex", true}};
    const auto written =
        Reference("write '" + (folder_ / "data.dat") + "'", StandardAssets::DataToJson(data).dump());
    ASSERT_EQ(written.exitCode, 0) << written.err;
    StandardAssets::SaveFile::SetFolder(folder_.path());
    ASSERT_EQ(StandardAssets::SaveFile::Load(), StandardAssets::LoadOutcome::Loaded);
    EXPECT_EQ(StandardAssets::Values::currentLevel, 17);
    EXPECT_EQ(GenoSprint::EndItemState::haveItems, data.haveItems);
}

}  // namespace
