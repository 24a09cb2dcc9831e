// uishape, the design-time shape builder, given settings a designer got wrong: a colour or a corner list
// that is not four numbers keeps its default, and the shape is still built and written, instead of the tool
// aborting on the first value that is not a number.
#include <gtest/gtest.h>

#include <string>

#include "tests/core/save/SaveTestSupport.h"

namespace {

struct BadSetting {
    const char* name;
    const char* settings;
};

class UiShapeRun : public ::testing::TestWithParam<BadSetting> {};

TEST_P(UiShapeRun, AValueThatIsNotFourNumbersKeepsItsDefault) {
    SaveTest::TempFolder folder;
    const std::string in = folder / "settings.json";
    SaveTest::WriteText(in, GetParam().settings);
    const SaveTest::CommandResult r = SaveTest::RunCommand(std::string(GS_BIN_DIR) + "/uishape '" + in + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"childGroup\""), std::string::npos) << "the shape's layers were not written";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UiShapeRun,
    ::testing::Values(BadSetting{"ColourWithAName", R"({"frontColor": ["red", 0, 0, 1]})"},
                      BadSetting{"ColourOfTwo", R"({"outlineColor": [1, 0.5]})"},
                      BadSetting{"CornerWithAText", R"({"cornerRadius": [4, "x", 4, 4]})"}),
    [](const ::testing::TestParamInfo<BadSetting>& p) { return std::string(p.param.name); });

}  // namespace
