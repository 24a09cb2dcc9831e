/*
 * These tests run the save tool as a separate process and check its exit code, output and error
 * text. Its results are compared with what the game's own code makes of the same record:
 * DataToJson for a dump, EncodeData for a written file. Exit code 0 stands for success and 2 for a
 * refused input. The last test calls DataToJson directly, without the tool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/save/DataJson.h"
#include "core/save/SaveRecord.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using SaveTest::RunCommand;
using SaveTest::SaveFileTool;
using StandardAssets::Data;

TEST(SaveFileTool, DumpPrintsTheFourteenMembersInStreamOrder) {
    SaveTest::TempFolder folder;
    const Data typical = SaveTest::SampleRecords()[1].data;
    SaveTest::WriteBytes(folder / "data.dat", StandardAssets::EncodeData(typical));
    // The path is in single quotes because the command line is split into words, and a space in
    // the folder name would otherwise break it.
    const auto result = RunCommand(SaveFileTool() + " dump '" + (folder / "data.dat") + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The ordered type keeps keys as they were printed; the plain json type sorts them, which
    // would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(StandardAssets::kDataMemberNames),
                                             std::end(StandardAssets::kDataMemberNames)));
    EXPECT_EQ(json, StandardAssets::DataToJson(typical));
    // An absent dictionary is printed as null, so its key is still in the output.
    EXPECT_TRUE(json["skins"].is_null());
    EXPECT_EQ(json["haveItems"], nlohmann::ordered_json::parse(R"(["Horn","Wing","Tail"])"));
}

TEST(SaveFileTool, DumpOfADamagedFileSaysWhereAndWhyOnOneLine) {
    SaveTest::TempFolder folder;
    auto bytes = StandardAssets::EncodeData(SaveTest::SampleRecords()[1].data);
    // Cuts the record partway, so decoding fails only after a valid beginning.
    bytes.resize(200);
    SaveTest::WriteBytes(folder / "data.dat", bytes);
    const auto result = RunCommand(SaveFileTool() + " dump '" + (folder / "data.dat") + "'");
    EXPECT_EQ(result.exitCode, 2);
    // Nothing goes to the output on failure, so a script reading it never receives half a record.
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("at byte "), std::string::npos) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(SaveFileTool, WriteFillsMissingKeysWithDefaultsAndWritesWhatTheGameWrites) {
    SaveTest::TempFolder folder;
    const auto result =
        RunCommand(SaveFileTool() + " write '" + (folder / "data.dat") + "'",
                   R"({"currentLevel": 12, "haveItems": ["Wing", "Wing", "Kralle"], "soundOn": false})");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Starts from a default record and sets just the three given members, so the byte comparison
    // also checks the default of each key left out.
    Data expected;
    expected.currentLevel = 12;
    expected.haveItems = {"Wing", "Wing", "Kralle"};
    expected.soundOn = false;
    EXPECT_EQ(SaveTest::ReadBytes(folder / "data.dat"), StandardAssets::EncodeData(expected));
}

TEST(SaveFileTool, WriteRefusesRecordsItCannotRepresent) {
    SaveTest::TempFolder folder;
    // The inputs fail at different stages: "not json" does not parse, [] parses but is no object,
    // and others have a wrong type or range. 4294967296 is 2 to the power of 32; cut down to 32
    // bits it would silently become 0.
    for (const char* input : {R"({"hapticon": true})", R"({"money": "lots"})", R"({"money": 4294967296})",
                              R"({"haveItems": [1, 2]})", "not json", "[]"}) {
        const auto result = RunCommand(SaveFileTool() + " write '" + (folder / "data.dat") + "'", input);
        EXPECT_EQ(result.exitCode, 2) << input;
        EXPECT_FALSE(result.err.empty()) << input;
        // All inputs share one path, so a file written by any of them would show here.
        EXPECT_FALSE(SaveTest::ReadBytes(folder / "data.dat").size() > 0) << input;
    }
}

TEST(SaveFileTool, WriteRefusesARecordTheGameCouldNotReadBackAndKeepsTheOldFile) {
    SaveTest::TempFolder folder;
    const std::string path = folder / "data.dat";
    // This write has to succeed, or there would be no old file to compare with afterwards.
    ASSERT_EQ(RunCommand(SaveFileTool() + " write '" + path + "'", R"({"currentLevel": 3})").exitCode, 0);
    const auto before = SaveTest::ReadBytes(path);
    nlohmann::ordered_json many;
    // The JSON is valid and each item is a proper string; only the number of items is over the
    // limit of 65,536.
    many["haveItems"] = std::vector<std::string>(70'000, "Wing");
    const auto result = RunCommand(SaveFileTool() + " write '" + path + "'", many.dump());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("65536 items"), std::string::npos) << result.err;
    EXPECT_EQ(SaveTest::ReadBytes(path), before);
}

// Later entries of a repeated key replace the value in the place where the key first stood.
TEST(SaveFileTool, DumpKeepsEveryDistinctDictionaryKeyInOrder) {
    Data data;
    data.skins = StandardAssets::DictionaryEntries{{"Rex", true}, {"Ptera", false}, {"Rex", false}};
    for (int i = 0; i < 5000; ++i) data.skins->push_back({"skin" + std::to_string(i), i % 2 == 0});
    const auto json = StandardAssets::DataToJson(data);
    // Three entries plus 5000 make 5003, and "Rex" occurs twice, which leaves 5002 keys.
    ASSERT_EQ(json["skins"].size(), 5002u);
    auto it = json["skins"].begin();
    EXPECT_EQ(it.key(), "Rex");
    // The later false has replaced the first true, while the key keeps its first place ahead of
    // "Ptera".
    EXPECT_EQ(*it, false);
    EXPECT_EQ((++it).key(), "Ptera");
    EXPECT_EQ((++it).key(), "skin0");
    EXPECT_EQ(json["skins"]["skin4999"], false);
}

}  // namespace
