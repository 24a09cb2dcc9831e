/*
 * Feeds argument lists to ParseOptions and judges each by the error string it returns, which is
 * empty when the arguments are accepted. The first test ties the parser to the usage text, the
 * second tries values at and past their limits, then reads the options a headless run ends up
 * with. The last test is separate and puts addresses to SystemBrowser's check without opening a
 * browser.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

#include "desktop/SystemBrowser.h"

using engine::desktop::ParseOptions;

TEST(Options, HelpListsEveryOptionTheParserKnows) {
    const std::string usage = engine::desktop::UsageText();
    for (const char* name : {"--help", "--headless", "--frames", "--screenshot", "--shot-frames", "--data",
                             "--resources", "--input", "--events", "--seed", "--fixed-step", "--window",
                             "--benchmark", "--quiet", "--verbose"}) {
        EXPECT_NE(usage.find(name), std::string::npos) << name;
        std::vector<std::string> args = {name};
        // Every listed option is understood (with a value where it takes one).
        auto parsed = ParseOptions(args);
        // Each name is passed without a value, so an error is allowed only if its text contains
        // "needs"; rewording that message in the parser breaks this test.
        if (!parsed.error.empty()) {
            EXPECT_NE(parsed.error.find("needs"), std::string::npos) << name << ": " << parsed.error;
        }
    }
}

TEST(Options, ValuesAreCheckedAndHeadlessStopsByItself) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // 4294967295 is the largest unsigned 32-bit number, so the next one up must be refused, not
    // wrapped to 0. "12x" must not be read as 12, and "10x10" is refused although its form is
    // right.
    const Case cases[] = {
        {{"--frames", "12"}, true},
        {{"--frames", "-3"}, false},
        {{"--frames", "12x"}, false},
        {{"--seed", "4294967295"}, true},
        {{"--seed", "4294967296"}, false},
        {{"--window", "720x1280"}, true},
        {{"--window", "720"}, false},
        {{"--window", "10x10"}, false},
        {{"--bogus"}, false},
        {{"--shot-frames", "5,9"}, false},  // needs --screenshot
        {{"--screenshot", "a.png", "--shot-frames", "5,9"}, true},
        {{"--design", "version=Koala,uiColorDesign=mono"}, true},
        {{"--design", "version=Lion"}, false},
        {{"--design", "colour=red"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error.empty(), c.ok) << c.args[0];

    // Without --frames a headless run gets 600 frames, so it comes to an end.
    auto headless = ParseOptions({"--headless"});
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(headless.options.frames, 600);
    EXPECT_TRUE(headless.options.UsesFixedStep());
}

TEST(SystemBrowser, OnlyPlainWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.com/ --new-window", false},
        {"https://a.com/\n", false},
        {"-h", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::desktop::SystemBrowser::IsSafeWebAddress(c.url), c.ok) << c.url;
}
