// Design keys chosen at start-up by name: each key restyles from its member name, bad lists change nothing.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ConfigOverride.h"
#include "core/config/DesignKeys.h"

using namespace StandardAssets;

namespace {

class DesignKeysTest : public ::testing::Test {
protected:
    // Each key back to what it was when the test is over.
    ConfigOverride<Version> version{Config::DesignSettings.version, Config::DesignSettings.version};
    // Each override starts with the key's present value, so setting up the fixture changes
    // nothing. The members exist only for their destructors, which put the value back even when a
    // test stops at a failed ASSERT. A design key added later needs a member here too, or its
    // change would leak into the following tests.
    ConfigOverride<UIColorDesign> colorDesign{Config::DesignSettings.uiColorDesign,
                                              Config::DesignSettings.uiColorDesign};
    ConfigOverride<UIShapeDesign> shape{Config::DesignSettings.uiShapeDesign,
                                        Config::DesignSettings.uiShapeDesign};
    ConfigOverride<UIDesignOutline> outline{Config::DesignSettings.uiOutline,
                                            Config::DesignSettings.uiOutline};
    ConfigOverride<UIFont> font{Config::DesignSettings.uiFont, Config::DesignSettings.uiFont};
    ConfigOverride<UIEndPanelDesign> endPanel{Config::DesignSettings.uiEndPanelDesign,
                                              Config::DesignSettings.uiEndPanelDesign};
    ConfigOverride<StagePointDesign> stagePoint{Config::DesignSettings.stagePointDesign,
                                                Config::DesignSettings.stagePointDesign};
};

TEST_F(DesignKeysTest, EveryKeyTakesItsMemberName) {
    // All seven keys go in as one comma-separated list, which also shows that one key does not
    // undo another. The names are spelled exactly like the enum members.
    ASSERT_TRUE(
        SetDesignKeys("version=Viper,uiColorDesign=outer,uiShapeDesign=edge,uiOutline=gold,uiFont=Sans,"
                      "uiEndPanelDesign=round,"
                      "stagePointDesign=diagonal"));
    EXPECT_EQ(Config::DesignSettings.version, Version::Viper);
    EXPECT_EQ(Config::DesignSettings.uiColorDesign, UIColorDesign::outer);
    EXPECT_EQ(Config::DesignSettings.uiShapeDesign, UIShapeDesign::edge);
    EXPECT_EQ(Config::DesignSettings.uiOutline, UIDesignOutline::gold);
    EXPECT_EQ(Config::DesignSettings.uiFont, UIFont::Sans);
    EXPECT_EQ(Config::DesignSettings.uiEndPanelDesign, UIEndPanelDesign::round);
    EXPECT_EQ(Config::DesignSettings.stagePointDesign, StagePointDesign::diagonal);
}

TEST_F(DesignKeysTest, ABadListIsRefusedWithItsReasonAndChangesNothing) {
    struct Case {
        const char* list;
        const char* reason;
    };
    // The first two lists open with a valid pair, so a parser that set keys while still reading
    // would leave Koala behind. The last one differs from a valid name only in its capital, which
    // makes matching case-sensitive.
    for (Case c : {Case{"version=Koala,uiFont=Comic", "unknown value 'Comic'"},
                   Case{"version=Koala,colour=red", "unknown design key 'colour'"},
                   Case{"version", "expected key=value"}, Case{"", "no design keys"},
                   Case{"version=koala", "unknown value 'koala'"}}) {
        const Version before = Config::DesignSettings.version;
        std::string error;
        EXPECT_FALSE(SetDesignKeys(c.list, &error)) << c.list;
        // Only a part of the message is compared, so its wording around the reason is free to
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.list << ": " << error;
        EXPECT_EQ(Config::DesignSettings.version, before) << "a refused list sets no key: " << c.list;
    }
}

TEST_F(DesignKeysTest, CheckingAListSetsNothing) {
    const Version before = Config::DesignSettings.version;
    // Names a version other than the current one: Amur if Cat is active, otherwise Cat. Naming the
    // current one would hide an accidental write.
    EXPECT_TRUE(IsDesignKeyList(before == Version::Cat ? "version=Amur" : "version=Cat"));
    EXPECT_EQ(Config::DesignSettings.version, before);
}

}  // namespace
