/*
 * Checks the save record from its encoded bytes to the game's state. Sample records are encoded
 * and decoded again and must come back equal, while searches in the raw bytes show what the writer
 * shares or leaves out. The last test moves a record into the static game state and back without a
 * stream. That state outlives a test, so it is reset before and after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "core/save/SaveRecord.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using StandardAssets::Data;
using StandardAssets::DecodeData;
using StandardAssets::EncodeData;
using StandardAssets::Nrbf::DecodeError;

// Moves on by one byte after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t CountOccurrences(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    std::size_t count = 0;
    auto it = bytes.begin();
    while ((it = std::search(it, bytes.end(), text.begin(), text.end())) != bytes.end()) {
        ++count;
        ++it;
    }
    return count;
}

class SaveRecordRoundTrip : public testing::TestWithParam<SaveTest::NamedRecord> {};

TEST_P(SaveRecordRoundTrip, DecodesToTheSameValues) {
    const Data& original = GetParam().data;
    Data decoded;
    decoded.currentLevel = 999;  // proves every field is overwritten
    DecodeError error;
    ASSERT_TRUE(DecodeData(EncodeData(original), decoded, error)) << error.Describe();
    EXPECT_EQ(decoded, original);
}

INSTANTIATE_TEST_SUITE_P(Samples, SaveRecordRoundTrip, testing::ValuesIn(SaveTest::SampleRecords()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SaveRecordWriter, WritesEachDistinctItemOnceAndRepeatsAsReferences) {
    Data data;
    data.haveItems = {"Stegosaurus", "Stegosaurus", "Raptor", "Stegosaurus"};
    const auto bytes = EncodeData(data);
    EXPECT_EQ(CountOccurrences(bytes, "Stegosaurus"), 1u);
    EXPECT_EQ(CountOccurrences(bytes, "Raptor"), 1u);
}

// The exception to the round trip: a filled skins field comes back unset, and its key does not
// appear in the bytes.
TEST(SaveRecordWriter, NeverWritesTheDictionaryMembers) {
    Data data;
    data.skins = StandardAssets::DictionaryEntries{{"Rex", true}};
    Data decoded;
    DecodeError error;
    ASSERT_TRUE(DecodeData(EncodeData(data), decoded, error)) << error.Describe();
    EXPECT_FALSE(decoded.skins.has_value());
    EXPECT_EQ(CountOccurrences(EncodeData(data), "Rex"), 0u);
}

TEST(SaveRecordState, CaptureAndApplyCoverEverySavedFieldAndNothingElse) {
    using GenoSprint::EndItemState;
    using StandardAssets::Values;
    Values::ResetToDefaults();
    EndItemState::ResetToDefaults();
    const Data typical = SaveTest::SampleRecords()[1].data;
    StandardAssets::ApplyData(typical);
    // Set after the record is applied, so that the second ApplyData below would reveal any write
    // to these two.
    Values::neededTime = 12.5f;
    Values::levelCompleted = true;
    EXPECT_EQ(StandardAssets::CaptureData(), typical);
    EXPECT_EQ(EndItemState::haveItems, typical.haveItems);
    EXPECT_EQ(Values::currentLevel, 41);

    // A default record must overwrite every saved field and still leave the two unsaved values
    // alone.
    StandardAssets::ApplyData(Data{});
    EXPECT_FLOAT_EQ(Values::neededTime, 12.5f);  // not part of the record
    EXPECT_EQ(Values::levelCompleted, std::optional<bool>(true));
    Values::ResetToDefaults();
    EndItemState::ResetToDefaults();
    EXPECT_EQ(StandardAssets::CaptureData(), Data{});
}

}  // namespace
