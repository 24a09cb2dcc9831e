// Every label role of the screens against the face it sits on, from the kit's palette, in every design
// version and colour design: at least 4.5:1, or 3:1 for text of 24 units and more on the reference screen.
// GS_PRINT_CONTRAST=1 prints the whole table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "core/Config.h"
#include "core/config/ConfigOverride.h"
#include "core/config/EnumNames.h"
#include "tests/uikit/UikitTestSupport.h"
#include "uikit/LabelContrast.h"

using namespace StandardAssets;

namespace {

TEST(LabelContrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(engine::Color::black(), engine::Color::white()), 21.0f, 1e-3f);
    EXPECT_NEAR(ContrastRatio(engine::Color::white(), engine::Color::white()), 1.0f, 1e-6f);
    // #777777 on white is the classic borderline grey: 4.48:1.
    const engine::Color grey(0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1.0f);
    EXPECT_NEAR(ContrastRatio(grey, engine::Color::white()), 4.48f, 0.01f);
    EXPECT_EQ(UikitTest::Hex(Over(engine::Color::white().WithAlpha(0.5f), engine::Color::black())),
              "#808080");
    EXPECT_EQ(RequiredContrast(23), 4.5f);
    EXPECT_EQ(RequiredContrast(24), 3.0f);
}

TEST(LabelContrast, EveryLabelReadsOnItsFaceInEveryVersionAndColourDesign) {
    const bool print = std::getenv("GS_PRINT_CONTRAST") != nullptr;
    for (Version version : {Version::Amur, Version::Koala, Version::Viper, Version::Cat}) {
        ConfigOverride v(Config::DesignSettings.version, version);
        for (UIColorDesign design : {UIColorDesign::inner, UIColorDesign::mono}) {
            ConfigOverride d(Config::DesignSettings.uiColorDesign, design);
            for (const LabelRole& role : LabelRoles()) {
                const float ratio = ContrastRatio(role.text, role.face);
                const float needed = RequiredContrast(role.fontSize);
                if (print)
                    std::printf("%-6s %-6s %-20s %s on %s  %5.2f:1 (needs %.1f)%s\n",
                                std::string(ToString(version)).c_str(), std::string(ToString(design)).c_str(),
                                role.name.c_str(), UikitTest::Hex(role.text).c_str(),
                                UikitTest::Hex(role.face).c_str(), ratio, needed,
                                ratio < needed ? "  FAILS" : "");
                EXPECT_GE(ratio, needed)
                    << ToString(version) << " " << ToString(design) << " " << role.name << ": "
                    << UikitTest::Hex(role.text) << " on " << UikitTest::Hex(role.face);
            }
        }
    }
}

}  // namespace
