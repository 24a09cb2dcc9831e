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
    const auto result = RunCommand(SaveFileTool() + " dump '" + (folder / "data.dat") + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto json = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(StandardAssets::kDataMemberNames),
                                             std::end(StandardAssets::kDataMemberNames)));
    EXPECT_EQ(json, StandardAssets::DataToJson(typical));
    EXPECT_TRUE(json["skins"].is_null());
    EXPECT_EQ(json["haveItems"], nlohmann::ordered_json::parse(R"(["Horn","Wing","Tail"])"));
}

TEST(SaveFileTool, DumpOfADamagedFileSaysWhereAndWhyOnOneLine) {
    SaveTest::TempFolder folder;
    auto bytes = StandardAssets::EncodeData(SaveTest::SampleRecords()[1].data);
    bytes.resize(200);
    SaveTest::WriteBytes(folder / "data.dat", bytes);
    const auto result = RunCommand(SaveFileTool() + " dump '" + (folder / "data.dat") + "'");
    EXPECT_EQ(result.exitCode, 2);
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
    Data expected;
    expected.currentLevel = 12;
    expected.haveItems = {"Wing", "Wing", "Kralle"};
    expected.soundOn = false;
    EXPECT_EQ(SaveTest::ReadBytes(folder / "data.dat"), StandardAssets::EncodeData(expected));
}

TEST(SaveFileTool, WriteRefusesRecordsItCannotRepresent) {
    SaveTest::TempFolder folder;
    for (const char* input : {R"({"hapticon": true})", R"({"money": "lots"})", R"({"money": 4294967296})",
                              R"({"haveItems": [1, 2]})", "not json", "[]"}) {
        const auto result = RunCommand(SaveFileTool() + " write '" + (folder / "data.dat") + "'", input);
        EXPECT_EQ(result.exitCode, 2) << input;
        EXPECT_FALSE(result.err.empty()) << input;
        EXPECT_FALSE(SaveTest::ReadBytes(folder / "data.dat").size() > 0) << input;
    }
}

}  // namespace
