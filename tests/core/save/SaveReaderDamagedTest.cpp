// Damaged and hostile streams: every one must fail cleanly, with the byte offset where decoding stopped.
#include <gtest/gtest.h>

#include <functional>

#include "core/save/NrbfWriter.h"
#include "core/save/SaveRecord.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

using StandardAssets::Data;
using StandardAssets::DecodeData;
using namespace StandardAssets::Nrbf;

// The start of a valid record up to its first member value, with the class record taking `members`.
void RecordStart(NrbfWriter& w, const std::vector<MemberInfo>& members) {
    // Makes object 1 the root and gives its class record library 2. No member value is written:
    // the caller goes on with one value for each entry of `members`, in that order.
    w.Header(1);
    w.Library(2, "Lib");
    w.ClassWithMembersAndTypes(1, "StandardAssets.Data", members, 2);
}

// Where the root's class record starts: after the 17-byte header and the 9-byte library record of "Lib".
constexpr std::size_t kRootRecordAt = 26;

// With haveItems as the only member, the record after RecordStart is its value, so a case can
// damage it without filling in the rest of a Data.
const std::vector<MemberInfo> kItemsOnly = {MemberInfo::SystemClass("haveItems", "List")};

// Writes list object 3 and the head of its array, object 4. Filling the `arrayLength` slots is
// left to the caller; `size` is what the list claims to use, and a case may set it apart from the
// array's length.
void ListWithArray(NrbfWriter& w, std::int32_t size, std::int32_t arrayLength) {
    w.SystemClassWithMembersAndTypes(3, "List",
                                     {MemberInfo::Of("_items", BinaryType::StringArray),
                                      MemberInfo::Primitive("_size", PrimitiveType::Int32),
                                      MemberInfo::Primitive("_version", PrimitiveType::Int32)});
    w.MemberReference(4);
    w.Int32(size);
    w.Int32(0);
    w.ArraySingleString(4, arrayLength);
}

struct DamagedCase {
    const char* name;
    // Writes the stream and returns the offset the error must name.
    std::function<std::size_t(NrbfWriter&)> build;
    const char* reasonFragment;
};

// Structural damage is expected at the field or record that cannot be read. A stream that reads
// well but does not fit Data is expected at the object concerned: the root at kRootRecordAt, the
// list or its array.
std::vector<DamagedCase> Cases() {
    return {
        {"Empty", [](NrbfWriter&) -> std::size_t { return 0; }, "ends inside the stream header"},
        {"NotAStream",
         [](NrbfWriter& w) -> std::size_t {
             // The first byte is '{', 0x7b, where the header's record type 0 belongs, so reading
             // stops at offset 0.
             for (char c : std::string("{\"money\": 5}")) w.Byte(static_cast<std::uint8_t>(c));
             return 0;
         },
         "does not begin with a serialization header"},
        {"FutureFormatVersion",
         [](NrbfWriter& w) -> std::size_t {
             // The major version follows the type byte, the root id and the header id: 1 + 4 + 4 =
             // 9.
             w.Header(1, -1, 2, 0);
             return 9;
         },
         "unsupported format version 2.0"},
        {"HugeStringLength",
         [](NrbfWriter& w) -> std::size_t {
             w.Header(1);
             w.Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
             w.Int32(2);
             const std::size_t at = w.bytes().size();
             // The length holds seven bits to a byte, lowest first: four times 0xff and then 0x07
             // give 2^31 - 1, the largest signed 32-bit number. It is well formed, so the error
             // falls after its five bytes, where one byte is left.
             for (std::uint8_t b : {0xff, 0xff, 0xff, 0xff, 0x07}) w.Byte(b);
             w.Byte('x');
             return at + 5;
         },
         "ends inside a library name (2147483647 bytes needed, 1 left)"},
        {"MalformedStringLength",
         [](NrbfWriter& w) -> std::size_t {
             w.Header(1);
             w.Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
             w.Int32(2);
             const std::size_t at = w.bytes().size();
             // 0xff has the continuation bit set, and a length that still goes on after five bytes
             // does not fit 32 bits. Here the error names the start of the length.
             for (int i = 0; i < 6; ++i) w.Byte(0xff);
             return at;
         },
         "length of a library name is malformed"},
        {"HugeMemberCount",
         [](NrbfWriter& w) -> std::size_t {
             w.Header(1);
             w.Byte(static_cast<std::uint8_t>(RecordType::ClassWithMembersAndTypes));
             w.Int32(1);
             w.LengthPrefixedString("StandardAssets.Data");
             const std::size_t at = w.bytes().size();
             // The stream ends right after the count, so a reader that began on the member names
             // would report a different reason.
             w.Int32(50'000'000);
             return at;
         },
         "member count 50000000 exceeds the limit"},
        {"NegativeArrayLength",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.Byte(static_cast<std::uint8_t>(RecordType::ArraySingleString));
             w.Int32(3);
             const std::size_t at = w.bytes().size();
             w.Int32(-5);
             return at;
         },
         "array length is negative"},
        {"HugeArrayLength",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.Byte(static_cast<std::uint8_t>(RecordType::ArraySingleString));
             w.Int32(3);
             const std::size_t at = w.bytes().size();
             w.Int32(INT32_MAX);
             return at;
         },
         "array length 2147483647 exceeds the limit"},
        {"NullRunBeyondTheArray",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.MemberReference(3);
             ListWithArray(w, 1, 10);
             w.ObjectString(5, "A");
             const std::size_t at = w.bytes().size();
             // One of ten slots is filled by "A", which leaves nine for a run of 1000. The offset
             // is that of the run's record, not of the count inside it.
             w.NullRun(1000);
             w.MessageEnd();
             return at;
         },
         "a run of 1000 nulls overflows the array (9 slots left)"},
        {"RectangularArrayTooLarge",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             const std::size_t at = w.bytes().size();
             w.Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
             w.Int32(3);
             w.Byte(static_cast<std::uint8_t>(BinaryArrayType::Rectangular));
             w.Int32(3);
             // Three lengths of 1024 are harmless one by one but multiply to 2^30 slots, so the
             // limit has to hold for the product. The error names the whole record, since no
             // single length is at fault.
             for (int i = 0; i < 3; ++i) w.Int32(1 << 10);
             return at;
         },
         "more than 1048576 slots"},
        {"NestedTooDeep",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             std::size_t at = 0;
             // Each array has one slot and the next array is written into it, so every turn goes
             // one level deeper. Arrays 0 to 31 are accepted; the 33rd, at depth 32, is the one
             // refused.
             for (int depth = 0; depth < 100; ++depth) {
                 if (depth == 32) at = w.bytes().size();
                 w.ArraySingleObject(100 + depth, 1);
             }
             return at;
         },
         "nested more than 32 deep"},
        {"ObjectIdDefinedTwice",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.ObjectString(7, "A");
             const std::size_t at = w.bytes().size();
             // The first string completes the root as the value of haveItems and this one stands
             // on its own, yet both share one set of ids.
             w.ObjectString(7, "B");
             return at;
         },
         "object id 7 is defined twice"},
        {"UnknownRecordType",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             const std::size_t at = w.bytes().size();
             w.Byte(99);
             return at;
         },
         "record type 99 cannot stand as a value"},
        {"RootNeverDefined",
         [](NrbfWriter& w) -> std::size_t {
             w.Header(42);
             w.ObjectString(1, "not the root");
             w.MessageEnd();
             // That object 42 is missing is certain only once the end record has been read, so the
             // offset is the full length.
             return w.bytes().size();
         },
         "root object 42 is never defined"},
        {"IntegerMemberHoldingAString",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, {MemberInfo::Of("currentLevel", BinaryType::String)});
             w.ObjectString(3, "seven");
             w.MessageEnd();
             return kRootRecordAt;
         },
         "member currentLevel is not a 32-bit integer"},
        {"IntegerMemberBeyond32Bits",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, {MemberInfo::Primitive("money", PrimitiveType::Int64)});
             // Low half 0 and high half 1 make 4,294,967,296. Cut to 32 bits that would pass as 0,
             // so the reader has to refuse the member rather than shorten it.
             w.Int32(0);
             w.Int32(1);
             w.MessageEnd();
             return kRootRecordAt;
         },
         "member money is not a 32-bit integer"},
        {"ItemReferenceToNowhere",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.MemberReference(3);
             ListWithArray(w, 1, 1);
             // A reference may point to an object further on, so an undefined id such as 77 is an
             // error only after the whole stream has been read.
             w.MemberReference(77);
             w.MessageEnd();
             return kRootRecordAt;
         },
         "refers to object 77, which the stream never defines"},
        {"ListLargerThanItsArray",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.MemberReference(3);
             const std::size_t at = w.bytes().size();
             ListWithArray(w, 5, 2);
             w.NullRun(2);
             w.MessageEnd();
             return at;
         },
         "claims 5 items but holds 2 slots"},
        {"ListWhoseItemsAreItself",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.MemberReference(3);
             const std::size_t at = w.bytes().size();
             w.SystemClassWithMembersAndTypes(3, "List",
                                              {MemberInfo::Of("_items", BinaryType::Object),
                                               MemberInfo::Primitive("_size", PrimitiveType::Int32)});
             // _items points back at list 3 itself; looking for the items has to end in an error,
             // not in a loop.
             w.MemberReference(3);
             w.Int32(1);
             w.MessageEnd();
             return at;
         },
         "_items of haveItems is not an array"},
        {"ManyReferencesToOneLongString",
         [](NrbfWriter& w) -> std::size_t {
             RecordStart(w, kItemsOnly);
             w.MemberReference(3);
             // 60,000 items are within the limit of 65,536, and the stream stays near 400,000
             // bytes because all slots but the first are five-byte references. Expanded they would
             // be 6,000,000,000 bytes of text, so the limit has to count the text that comes out,
             // not the text stored.
             ListWithArray(w, 60'000, 60'000);
             // The head of the array record is a type byte and two 32-bit integers, nine bytes,
             // and is the last thing ListWithArray writes.
             const std::size_t arrayAt = w.bytes().size() - 9;  // the error names the array record
             w.ObjectString(5, std::string(100'000, 'x'));
             for (int i = 1; i < 60'000; ++i) w.MemberReference(5);
             w.MessageEnd();
             return arrayAt;
         },
         "more than 1048576 bytes of text"},
    };
}

class SaveReaderDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(SaveReaderDamaged, FailsNamingWhereAndWhy) {
    NrbfWriter w;
    const std::size_t expectedOffset = GetParam().build(w);
    Data decoded;
    // No case writes this number, so a decoder that clears the record or fills it while still
    // reading is caught.
    decoded.money = 4242;
    DecodeError error;
    ASSERT_FALSE(DecodeData(w.bytes(), decoded, error));
    EXPECT_NE(error.reason.find(GetParam().reasonFragment), std::string::npos) << error.Describe();
    EXPECT_EQ(error.offset, expectedOffset) << error.Describe();
    EXPECT_EQ(decoded.money, 4242) << "a failed decode must leave the record untouched";
}

// These run as Streams/SaveReaderDamaged, while the plain tests below run as SaveReaderDamaged; a
// test filter has to allow for both.
INSTANTIATE_TEST_SUITE_P(Streams, SaveReaderDamaged, testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SaveReaderDamaged, EveryTruncationOfARichRecordFailsWithinTheStream) {
    Data rich = SaveTest::SampleRecords()[3].data;  // non-ASCII items with a repeat
    rich.currentLevel = 9;
    const std::vector<std::uint8_t> whole = StandardAssets::EncodeData(rich);
    // Stops one byte short of the whole, so a stream that lacks nothing but its end record has to
    // fail too.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::span<const std::uint8_t> prefix(whole.data(), length);
        Data decoded;
        DecodeError error;
        ASSERT_FALSE(DecodeData(prefix, decoded, error)) << "truncated to " << length << " bytes";
        EXPECT_LE(error.offset, length);
        EXPECT_FALSE(error.reason.empty());
    }
}

TEST(SaveReaderDamaged, OversizedStreamIsRefusedBeforeReading) {
    std::vector<std::uint8_t> huge = StandardAssets::EncodeData(Data{});
    // One byte over 2^20, with a valid record in front: offset 0 shows that the size alone
    // decided.
    huge.resize((1u << 20) + 1, 0);
    Data decoded;
    DecodeError error;
    ASSERT_FALSE(DecodeData(huge, decoded, error));
    EXPECT_EQ(error.offset, 0u);
    EXPECT_NE(error.reason.find("more than the 1048576 a save may have"), std::string::npos) << error.reason;
}

TEST(SaveReaderDamaged, EveryFlippedByteOfARecordDecodesOrFailsCleanly) {
    const std::vector<std::uint8_t> whole = StandardAssets::EncodeData(SaveTest::SampleRecords()[1].data);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // These are the extremes of a byte without and with its top bit, which marks a longer
        // length in a string prefix and the sign in the last byte of an integer.
        for (std::uint8_t value : {0x00, 0x7f, 0x80, 0xff}) {
            std::vector<std::uint8_t> damaged = whole;
            damaged[at] = value;
            Data decoded;
            DecodeError error;
            const bool decodes = DecodeData(damaged, decoded, error);
            // The first byte is the header's record type. Writing 0x00 there leaves the stream as
            // it was, so that round may decode.
            if (at == 0 && value != whole[0]) {
                EXPECT_FALSE(decodes) << "a stream without its header decoded";
            }
            if (!decodes) {
                EXPECT_LE(error.offset, damaged.size()) << "byte " << at;
                EXPECT_FALSE(error.reason.empty()) << "byte " << at << " failed without a reason";
            }
        }
    }
}

}  // namespace
