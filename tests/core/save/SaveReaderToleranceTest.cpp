// Streams the game never writes but a standard serializer may: each fixture is the smallest valid stream
// that shows one liberty of the format, and the reader must take the record's values out of it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/save/NrbfWriter.h"
#include "core/save/SaveRecord.h"

namespace {

using StandardAssets::Data;
using StandardAssets::DictionaryEntries;
using namespace StandardAssets::Nrbf;

using Writes = std::function<void(NrbfWriter&)>;

// Ids shared by the fixtures for the list and the array behind it. Build takes 1 for the root and
// 2 for the library, and the fixtures number their other objects from 10 up, because defining an
// id twice is an error.
constexpr std::int32_t kList = 3;
constexpr std::int32_t kArray = 4;

// The parts of a stream that a fixture may vary; Build writes the rest the same way each time. The
// defaults describe a list kept outside the root and three null dictionaries, so a fixture sets
// just what it is about.
struct StreamParts {
    std::string library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string className = "StandardAssets.Data";
    std::string dictionaryType = "System.Collections.Generic.Dictionary`2[[System.String],[System.Boolean]]";
    std::string listType = "System.Collections.Generic.List`1[[System.String]]";
    // A replacement also has to write three values, for skins, select and watch in that order.
    // Nulls leave those members at the defaults of Data.
    Writes dictionaries = [](NrbfWriter& w) {
        w.ObjectNull();
        w.ObjectNull();
        w.ObjectNull();
    };
    // This is just a reference, so a fixture that keeps it has to write object kList in
    // laterObjects; otherwise nothing in the stream defines the list.
    Writes haveItems = [](NrbfWriter& w) { w.MemberReference(kList); };
    // Objects that stand after the root's record. It may stay empty, and Build checks for that
    // because calling an empty std::function throws.
    Writes laterObjects;
};

// Writes the layout only. The caller goes on with _items, as a reference or as an array in place,
// and then _size and _version.
void ListHeader(NrbfWriter& w, const std::string& typeName, std::int32_t id = kList) {
    w.SystemClassWithMembersAndTypes(id, typeName,
                                     {MemberInfo::Of("_items", BinaryType::StringArray),
                                      MemberInfo::Primitive("_size", PrimitiveType::Int32),
                                      MemberInfo::Primitive("_version", PrimitiveType::Int32)});
}

// A list whose _items is the array kArray, written after it.
void ListOf(NrbfWriter& w, const std::string& typeName, std::int32_t size) {
    ListHeader(w, typeName);
    w.MemberReference(kArray);
    w.Int32(size);
    // _version is kept apart from the size, for example 21 for a size of 4, so a reader that takes
    // it for the item count is caught.
    w.Int32(size + 17);
}

// Puts a whole stream together: header, library, root, the fixture's later objects and the end
// record. The member list gives the names and types and the values follow it without any mark of
// their own, so a change to the list needs the same change in the writes below and in Expected.
std::vector<std::uint8_t> Build(const StreamParts& parts) {
    NrbfWriter w;
    w.Header(1);
    w.Library(2, parts.library);
    std::vector<MemberInfo> members = {MemberInfo::Primitive("privacyPolicyAccepted", PrimitiveType::Boolean),
                                       MemberInfo::Primitive("currentLevel", PrimitiveType::Int32),
                                       MemberInfo::Primitive("allLevels", PrimitiveType::Int32),
                                       MemberInfo::Primitive("money", PrimitiveType::Int32),
                                       MemberInfo::SystemClass("skins", parts.dictionaryType),
                                       MemberInfo::SystemClass("select", parts.dictionaryType),
                                       MemberInfo::SystemClass("watch", parts.dictionaryType),
                                       MemberInfo::Primitive("soundOn", PrimitiveType::Boolean),
                                       MemberInfo::Primitive("hapticOn", PrimitiveType::Boolean),
                                       MemberInfo::SystemClass("haveItems", parts.listType),
                                       MemberInfo::Primitive("saveNextID", PrimitiveType::Int32),
                                       MemberInfo::Primitive("savePreID", PrimitiveType::Int32),
                                       MemberInfo::Primitive("counter", PrimitiveType::Int32),
                                       MemberInfo::Primitive("firstStart", PrimitiveType::Boolean)};
    w.ClassWithMembersAndTypes(1, parts.className, members, 2);
    w.Boolean(true);
    // The integers 3, 4, 5, 7, 8 and 9 all differ, so two members read in the wrong order cannot
    // go unnoticed.
    w.Int32(3);
    w.Int32(4);
    w.Int32(5);
    parts.dictionaries(w);
    w.Boolean(false);
    w.Boolean(false);
    parts.haveItems(w);
    w.Int32(7);
    w.Int32(8);
    w.Int32(9);
    w.Boolean(false);
    if (parts.laterObjects) parts.laterObjects(w);
    w.MessageEnd();
    return w.TakeBytes();
}

// The record that Build's fixed values decode to. `items` is the list as the game sees it, without
// null items or spare array slots.
Data Expected(std::vector<std::string> items) {
    Data d;
    d.privacyPolicyAccepted = true;
    d.currentLevel = 3;
    d.allLevels = 4;
    d.money = 5;
    d.soundOn = false;
    d.hapticOn = false;
    d.haveItems = std::move(items);
    d.saveNextID = 7;
    d.savePreID = 8;
    d.counter = 9;
    d.firstStart = false;
    return d;
}

// A Dictionary<string, bool> as the standard serializer writes it: a comparer, and the pairs as an array of
// value-type records, the first with its layout, the next ones reusing it by id.
void SkinsDictionary(NrbfWriter& w, std::int32_t id) {
    // The other ids are counted from `id`: the comparer is +1, the array of pairs +2, the keys +4
    // and +6, and the pairs take the negatives of +3 and +5. With 20 the key "Rex" is object 24,
    // which a fixture below refers to, and the numbers up to 26 are taken.
    w.SystemClassWithMembersAndTypes(id, "Dictionary",
                                     {MemberInfo::Primitive("Version", PrimitiveType::Int32),
                                      MemberInfo::SystemClass("Comparer", "Comparer"),
                                      MemberInfo::Primitive("HashSize", PrimitiveType::Int32),
                                      MemberInfo::SystemClass("KeyValuePairs", "Pair[]")});
    w.Int32(2);
    w.MemberReference(id + 1);
    w.Int32(3);
    w.MemberReference(id + 2);
    w.SystemClassWithMembersAndTypes(id + 1, "Comparer", {});
    // BinaryArray, single, rank 1, two slots of SystemClass "Pair"
    w.Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
    w.Int32(id + 2);
    w.Byte(0);
    w.Int32(1);
    w.Int32(2);
    w.Byte(static_cast<std::uint8_t>(BinaryType::SystemClass));
    w.LengthPrefixedString("Pair");
    w.SystemClassWithMembersAndTypes(
        -(id + 3), "Pair",
        {MemberInfo::Of("key", BinaryType::String), MemberInfo::Primitive("value", PrimitiveType::Boolean)});
    w.ObjectString(id + 4, "Rex");
    w.Boolean(true);
    // ClassWithId gives the new object's id and the id of the record whose layout it shares, here
    // -25 and -23 for a dictionary with id 20. The key and the value then follow with no member
    // names or types.
    w.ClassWithId(-(id + 5), -(id + 3));
    w.ObjectString(id + 6, "Ptera");
    w.Boolean(false);
}

// A case holds a function for its parts, which the test calls before handing them to Build, and
// the complete record that has to come out.
struct ToleranceCase {
    const char* name;
    std::function<StreamParts()> parts;
    Data expected;
};

std::vector<ToleranceCase> Cases() {
    // Lambdas below copy this name because they run after Cases has returned, when a reference to
    // it would dangle.
    const std::string list = StreamParts{}.listType;
    std::vector<ToleranceCase> cases;
    cases.push_back({"RepeatedStringsAsReferences",
                     [list] {
                         StreamParts p;
                         p.laterObjects = [list](NrbfWriter& w) {
                             ListOf(w, list, 4);
                             w.ArraySingleString(kArray, 4);
                             // Object 10 is defined once and referred to twice, on both sides of
                             // object 11, so the slots read Bone, Bone, Wing, Bone.
                             w.ObjectString(10, "Bone");
                             w.MemberReference(10);
                             w.ObjectString(11, "Wing");
                             w.MemberReference(10);
                         };
                         return p;
                     },
                     Expected({"Bone", "Bone", "Wing", "Bone"})});
    cases.push_back({"RunsOfNullsInEveryForm",
                     [list] {
                         StreamParts p;
                         p.laterObjects = [list](NrbfWriter& w) {
                             ListOf(w, list, 3);
                             // Three strings and 200 + 1 + 396 nulls fill the 600 slots. The
                             // format counts a run in one byte or in four: 200 fits the short form
                             // and 396 needs the long one, while ObjectNull stands for a single
                             // slot. The list's size of 3 leaves the spare slots out.
                             w.ArraySingleString(kArray, 600);
                             w.ObjectString(10, "A");
                             w.ObjectString(11, "B");
                             w.ObjectString(12, "C");
                             w.NullRun(200);
                             w.ObjectNull();
                             w.NullRun(396);
                         };
                         return p;
                     },
                     Expected({"A", "B", "C"})});
    cases.push_back({"NullItemsAreLeftOut",
                     [list] {
                         StreamParts p;
                         p.laterObjects = [list](NrbfWriter& w) {
                             // The size of 4 counts the two nulls, so unlike the spare slots above
                             // they lie in the used part of the array. "D" in the fourth slot has
                             // to survive although the gap before it closes.
                             ListOf(w, list, 4);
                             w.ArraySingleString(kArray, 4);
                             w.ObjectString(10, "A");
                             w.NullRun(2);
                             w.ObjectString(11, "D");
                         };
                         return p;
                     },
                     Expected({"A", "D"})});
    cases.push_back(
        {"ForeignLibraryAndTypeNames",
         [] {
             StreamParts p;
             // Only the class name stays as it was. Library, dictionary and list types all have
             // strange names, so the reader may not depend on them to find the values.
             p.library = "Some.Other.Game, Version=9.8.7.6, Culture=neutral, PublicKeyToken=0123456789abcdef";
             p.className = "StandardAssets.Data";
             p.dictionaryType = "Anything at all";
             p.listType = "My.Own.StringList";
             p.laterObjects = [](NrbfWriter& w) {
                 ListOf(w, "My.Own.StringList", 1);
                 w.ArraySingleString(kArray, 1);
                 w.ObjectString(10, "Horn");
             };
             return p;
         },
         Expected({"Horn"})});
    Data withSkins = Expected({"Rex"});
    withSkins.skins = DictionaryEntries{{"Rex", true}, {"Ptera", false}};
    // The objects behind select and watch hold no pairs, one being an array of integers and the
    // other lacking KeyValuePairs; both have to come out empty instead of failing the load.
    withSkins.select = DictionaryEntries{};
    withSkins.watch = DictionaryEntries{};
    cases.push_back({"DictionaryMembersHoldingData",
                     [list] {
                         StreamParts p;
                         p.dictionaries = [](NrbfWriter& w) {
                             w.MemberReference(20);
                             w.MemberReference(40);  // an object of another shape
                             w.MemberReference(41);  // a dictionary without pairs
                         };
                         p.laterObjects = [list](NrbfWriter& w) {
                             SkinsDictionary(w, 20);
                             // Object 40 is an array of two integers. Elements of a primitive
                             // array are written bare, without a record for each, so the reader
                             // has to know their width to find the next object.
                             w.Byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
                             w.Int32(40);
                             w.Int32(2);
                             w.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
                             w.Int32(1);
                             w.Int32(2);
                             w.SystemClassWithMembersAndTypes(
                                 41, "Dictionary", {MemberInfo::Primitive("Version", PrimitiveType::Int32)});
                             w.Int32(0);
                             ListOf(w, list, 1);
                             w.ArraySingleString(kArray, 1);
                             w.MemberReference(24);  // the key string "Rex" of the skins dictionary
                         };
                         return p;
                     },
                     withSkins});
    cases.push_back({"LibraryRecordsBetweenRecords",
                     [list] {
                         StreamParts p;
                         p.haveItems = [](NrbfWriter& w) {
                             // A library record is not a value. A reader that takes the next
                             // record for haveItems without checking would stumble here.
                             w.Library(50, "Before a member value");
                             w.MemberReference(kList);
                         };
                         p.laterObjects = [list](NrbfWriter& w) {
                             w.Library(51, "Before an object");
                             ListOf(w, list, 2);
                             w.Library(52, "Before the array");
                             w.ArraySingleString(kArray, 2);
                             // This record may not use up a slot: the array has two, and both are
                             // needed for "Claw" and "Tail".
                             w.Library(53, "Before an element");
                             w.ObjectString(10, "Claw");
                             w.ObjectString(11, "Tail");
                             w.Library(54, "Before the end");
                         };
                         return p;
                     },
                     Expected({"Claw", "Tail"})});
    cases.push_back({"ListWrittenInPlace",
                     [list] {
                         StreamParts p;
                         // The list itself stands where the reference usually is, and its array
                         // stands in place of _items. The list's size and version therefore come
                         // after the nested array, and the reader has to return to the list to
                         // take them. Nothing is left for laterObjects.
                         p.haveItems = [list](NrbfWriter& w) {
                             ListHeader(w, list);
                             w.ArraySingleString(kArray, 2);
                             w.ObjectString(10, "Spike");
                             w.ObjectNull();
                             w.Int32(1);
                             w.Int32(1);
                         };
                         return p;
                     },
                     Expected({"Spike"})});
    cases.push_back({"ItemsInAGeneralArrayRecord",
                     [list] {
                         StreamParts p;
                         p.laterObjects = [list](NrbfWriter& w) {
                             ListOf(w, list, 2);
                             // The general record spells out what ArraySingleString implies: the
                             // id, kind 0 for a single dimension, rank 1, length 3 and the element
                             // type. The third slot is spare, as the list's size is 2.
                             w.Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
                             w.Int32(kArray);
                             w.Byte(0);
                             w.Int32(1);
                             w.Int32(3);
                             w.Byte(static_cast<std::uint8_t>(BinaryType::String));
                             w.ObjectString(10, "Fin");
                             w.ObjectString(11, "Beak");
                             w.ObjectNull();
                         };
                         return p;
                     },
                     Expected({"Fin", "Beak"})});
    return cases;
}

class SaveReaderTolerance : public testing::TestWithParam<ToleranceCase> {};

TEST_P(SaveReaderTolerance, ReadsTheRecordsValues) {
    Data decoded;
    DecodeError error;
    // The whole record is compared, so a fixture also fails if a member it does not vary, such as
    // money with 5, comes out wrong.
    ASSERT_TRUE(StandardAssets::DecodeData(Build(GetParam().parts()), decoded, error)) << error.Describe();
    EXPECT_EQ(decoded, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SaveReaderTolerance, testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SaveReaderTolerance, MembersInAnotherOrderWithExtrasAndGaps) {
    NrbfWriter w;
    w.Header(1);
    w.Library(2, "Lib");
    // money stands before currentLevel, the reverse of Build's order, and the other members are
    // absent. Values have to be matched by name, and what the stream lacks stays at its default.
    w.ClassWithMembersAndTypes(1, "StandardAssets.Data",
                               {MemberInfo::Primitive("money", PrimitiveType::Int32),
                                MemberInfo::Primitive("somethingNewer", PrimitiveType::Double),
                                MemberInfo::Primitive("currentLevel", PrimitiveType::Int32)},
                               2);
    w.Int32(77);
    // Eight bytes are the width of a Double. Skipping any other number would shift the read of
    // currentLevel, which comes next.
    for (int i = 0; i < 8; ++i) w.Byte(0);
    w.Int32(12);
    w.MessageEnd();
    Data decoded;
    DecodeError error;
    ASSERT_TRUE(StandardAssets::DecodeData(w.bytes(), decoded, error)) << error.Describe();
    Data expected;
    expected.money = 77;
    expected.currentLevel = 12;
    // The unknown member is not thrown away: its name, type and raw bytes go into `kept`, enough
    // to write it back unchanged.
    StandardAssets::KeptMember newer;
    newer.name = "somethingNewer";
    newer.kind = StandardAssets::KeptMember::Kind::Primitive;
    newer.primitive = PrimitiveType::Double;
    newer.bytes.assign(8, 0);
    expected.kept = {newer};
    EXPECT_EQ(decoded, expected);
}

}  // namespace

namespace {

// Written once by the standard serializer (tests/core/mono/SaveReference.cs, list capacity 300), so that
// machines without Mono still read a real foreign stream: another library name, dictionaries with shared
// comparers and value-type pairs, a repeated item as a reference and a long null run.
TEST(SaveReaderTolerance, ReadsAFileOfTheStandardSerializer) {
    // If the file cannot be opened, `bytes` is empty and the decode assertion below fails with a
    // stream that ends inside its header.
    std::ifstream in(std::string(GS_TEST_DATA_DIR) + "/save/reference_dictionaries.dat", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    Data decoded;
    DecodeError error;
    ASSERT_TRUE(StandardAssets::DecodeData(bytes, decoded, error)) << error.Describe();
    Data expected;
    expected.privacyPolicyAccepted = true;
    expected.currentLevel = 23;
    expected.allLevels = 30;
    expected.money = 150;
    // The three dictionaries hold a bool, a string and a 64-bit integer as values, so each kind
    // has to come back as its own type.
    expected.skins = DictionaryEntries{{"Rex", true}, {"Ptera", false}};
    expected.select = DictionaryEntries{{"head", std::string("Horn")}};
    expected.watch = DictionaryEntries{{"ads", std::int64_t{2}}};
    expected.soundOn = false;
    // String lengths in the format count UTF-8 bytes, not characters: "Flügel" has six letters but
    // takes seven bytes.
    expected.haveItems = {"Horn", "Flügel", "Horn", "翼"};
    expected.saveNextID = 4;
    expected.savePreID = 2;
    expected.counter = 1;
    expected.firstStart = false;
    EXPECT_EQ(decoded, expected);
}

}  // namespace
