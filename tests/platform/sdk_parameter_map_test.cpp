/*
 * Checks that ParameterMap keeps entries in the order they were first set, together with the type
 * each value had. Set can be chained, and ParameterText turns a stored value into text.
 */
#include <gtest/gtest.h>

#include "platform/sdk/ParameterMap.h"

using namespace engine;

TEST(ParameterMap, KeepsInsertionOrderAndTypes) {
    ParameterMap m;
    m.Set("level_number", 7).Set("neededtime", 12.5f).Set("level_random", "False").Set("connection", true);
    // A double is stored as Float, and an optional without a value keeps its own type with empty
    // text.
    m.Set("completed", std::optional<bool>{}).Set("ratio", 0.25);

    struct Expected {
        const char* key;
        ParameterValueType type;
        const char* text;
    };
    const Expected expected[] = {
        {"level_number", ParameterValueType::Int32, "7"},
        {"neededtime", ParameterValueType::Float, "12.5"},
        {"level_random", ParameterValueType::String, "False"},
        {"connection", ParameterValueType::Bool, "True"},
        {"completed", ParameterValueType::OptionalBool, ""},
        {"ratio", ParameterValueType::Float, "0.25"},
    };
    // Stops the test on a size mismatch, because the loop below indexes the expected array by the
    // map's entries.
    ASSERT_EQ(m.size(), std::size(expected));
    std::size_t i = 0;
    for (const ParameterMap::Entry& e : m) {
        EXPECT_EQ(e.key, expected[i].key);
        EXPECT_EQ(e.type(), expected[i].type) << e.key;
        EXPECT_EQ(ParameterText(e.value), expected[i].text) << e.key;
        ++i;
    }
}

TEST(ParameterMap, SettingAnExistingKeyKeepsItsPlace) {
    ParameterMap m;
    m.Set("a", 1).Set("time", 0).Set("b", 2);
    // Overwriting changes the value in place: time stays at index 1, between a and b, and the size
    // stays 3.
    m.Set("time", 42);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m.entries()[1].key, "time");
    // The std::get would throw if the overwrite had changed the stored type.
    EXPECT_EQ(std::get<std::int32_t>(*m.Find("time")), 42);
    m.Set("extra", std::optional<bool>{true});
    EXPECT_EQ(m.entries().back().key, "extra");
    EXPECT_EQ(ParameterText(*m.Find("extra")), "True");
}
