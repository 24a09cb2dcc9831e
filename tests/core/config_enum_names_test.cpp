// The design enumerations keep their stored integer values and their names as texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/config/DesignEnums.h"

namespace StandardAssets {
namespace {

// Compares one enumeration in full with a list of values and names. The functions are checked in
// both directions: value to name, name to member, and number to member.
template <class E>
void ExpectMembers(std::initializer_list<std::pair<int, std::string_view>> members) {
    // The counts come first because the loop visits listed members alone, so a member added to the
    // enumeration but not to the list would otherwise pass. A mismatch returns from this helper.
    ASSERT_EQ(members.size(), EnumNames<E>::names.size());
    for (const auto& [value, name] : members) {
        SCOPED_TRACE(name);
        const auto member = static_cast<E>(value);
        EXPECT_EQ(ToString(member), name);
        // Both lookups return an optional, and an empty one is never equal to a member, so a
        // failed lookup fails here without a has_value check.
        EXPECT_EQ(TryParseEnum<E>(name), member);
        EXPECT_EQ(TryEnumFromValue<E>(value), member);
    }
}

// The numbers are written out rather than taken from the enumerators, so reordering or inserting
// members fails the test.
TEST(ConfigEnumNames, EveryMemberHasItsValueAndName) {
    ExpectMembers<UIShapeDesign>({{0, "round"}, {1, "rounded"}, {2, "edge"}});
    ExpectMembers<UIColorDesign>({{0, "mono"}, {1, "inner"}, {2, "outer"}});
    ExpectMembers<UIDesignOutline>({{0, "white"},
                                    {1, "colored"},
                                    {2, "black"},
                                    {3, "green"},
                                    {4, "red"},
                                    {5, "blue"},
                                    {6, "gold"},
                                    {7, "custom"},
                                    {8, "bluegrey"}});
    ExpectMembers<UIFont>(
        {{0, "Heavitas"}, {1, "Valken"}, {2, "Tommy"}, {3, "Titan"}, {4, "Sans"}, {5, "Baloo"}});
    ExpectMembers<UIColors>({{0, "blue"},
                             {1, "gold"},
                             {2, "green"},
                             {3, "red"},
                             {4, "purple"},
                             {5, "orange"},
                             {6, "pink"},
                             {7, "grey"},
                             {8, "dark"}});
    ExpectMembers<Version>({{0, "Amur"}, {1, "Koala"}, {2, "Viper"}, {3, "Cat"}});
    ExpectMembers<AnimationStyle>({{0, "Fade"}, {1, "Popup"}, {2, "PopupUpOnly"}});
    ExpectMembers<BackgroundColor>({{0, "linear"}, {1, "drittel"}});
    ExpectMembers<UIEndPanelDesign>({{0, "round"}, {1, "bar"}, {2, "without"}});
    ExpectMembers<StagePointDesign>({{0, "round"}, {1, "diagonal"}});
}

// Version runs from 0 to 3 and UIColors from 0 to 8, so 4 is the first value past the end and -1
// the last before the start.
TEST(ConfigEnumNames, ValuesOutsideTheEnumerationHaveNoNameAndNoMember) {
    EXPECT_EQ(ToString(static_cast<Version>(4)), "");
    EXPECT_EQ(ToString(static_cast<UIColors>(-1)), "");
    EXPECT_FALSE(TryEnumFromValue<Version>(4).has_value());
    EXPECT_FALSE(TryEnumFromValue<UIColors>(-1).has_value());
    EXPECT_FALSE(TryParseEnum<UIFont>("valken").has_value());  // names are case-sensitive
    EXPECT_FALSE(TryParseEnum<UIFont>("").has_value());
}

}  // namespace
}  // namespace StandardAssets
