// The ad settings: the shipped placeholders, the environment's values, damaged files, and the words of the
// per-run ad simulation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "monetization/AdSettings.h"
#include "monetization/AdSimulation.h"
#include "platform/core/Log.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "tests/support/ScopedEnv.h"

using namespace StandardAssets;
using engine::AdFormat;
using engine::AdViewer;

namespace {

// Checks how ad settings are read and how the words of the ad simulation are parsed. Settings come
// from the shipped file, with environment variables taking precedence, and IsSdkKey and IsAdUnitId
// judge their form; problems are logged while the readable values are kept. The simulation text
// becomes a set of optional values, which ApplyTo copies to the network where they are present.
TEST(AdSettings, TheShippedFileHoldsPlaceholdersOfTheDocumentedForms) {
    engine::LogCapture log;
    AdSettings settings = AdSettings::Load();
    EXPECT_TRUE(AdSettings::IsSdkKey(settings.adSdkKey)) << settings.adSdkKey.size() << " characters";
    for (const std::string* unit :
         {&settings.interstitialAdUnitId, &settings.rewardedAdUnitId, &settings.bannerAdUnitId})
        EXPECT_TRUE(AdSettings::IsAdUnitId(*unit)) << *unit;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST(AdSettings, EnvironmentVariablesReplaceTheFileAndAreNeverLogged) {
    // 86 characters, a length that IsSdkKey accepts, so the key itself gives no cause for a
    // warning.
    const std::string key(86, 'k');
    ScopedEnv sdkKey("GS_AD_SDK_KEY", key.c_str());
    // A malformed id is still taken over. The warning names the field and not the value, which
    // keeps environment values out of the log.
    ScopedEnv rewarded("GS_AD_REWARDED_UNIT_ID", "not-a-unit-id");
    engine::LogCapture log;
    const AdSettings settings = AdSettings::Load();
    EXPECT_EQ(settings.adSdkKey, key);
    EXPECT_EQ(settings.rewardedAdUnitId, "not-a-unit-id");
    EXPECT_TRUE(log.Contains("rewardedAdUnitId is not 16 lowercase hexadecimal digits"));
    EXPECT_FALSE(log.Contains("not-a-unit-id"));
    EXPECT_FALSE(log.Contains(key));
}

TEST(AdSettings, FormsOfKeyAndUnitIds) {
    struct Case {
        std::string value;
        bool key;
        bool unit;
    };
    // 40 + 2 + 44 = 86 characters, with "-" and "_" included to show that both are allowed.
    const std::string token = std::string(40, 'a') + "-_" + std::string(44, 'Z');
    // Each bad value breaks one rule. For the key, token + "x" has 87 characters, and
    // token.substr(1) + "!" keeps 86 but has a foreign character. For the unit id, the failures
    // are capitals, 15 digits and the letter g.
    for (const Case& c : {Case{token, true, false}, Case{token + "x", false, false},
                          Case{token.substr(1) + "!", false, false}, Case{"0123456789abcdef", false, true},
                          Case{"0123456789ABCDEF", false, false}, Case{"0123456789abcde", false, false},
                          Case{"0123456789abcdeg", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(AdSettings::IsSdkKey(c.value), c.key) << c.value;
        EXPECT_EQ(AdSettings::IsAdUnitId(c.value), c.unit) << c.value;
    }
}

TEST(AdSettings, DamagedOrIncompleteTextLeavesSettingsEmptyWithALogLine) {
    engine::LogCapture log;
    // The text ends after 13 characters, hence the error at column 14.
    EXPECT_TRUE(AdSettings::Parse("{\"adSdkKey\": ").adSdkKey.empty());
    EXPECT_TRUE(log.Contains("the ad settings cannot be read (parse error at line 1, column 14: "));
    log.Clear();
    EXPECT_TRUE(AdSettings::Parse("[1]").adSdkKey.empty());
    EXPECT_TRUE(log.Contains("not a JSON object"));
    // One wrong field does not spoil the others: the number 5 is no text and leaves its field
    // empty, while the valid id is kept. Check then fails for the incomplete set.
    const AdSettings partial =
        AdSettings::Parse(R"({"interstitialAdUnitId": "00000000000000a1", "rewardedAdUnitId": 5})");
    EXPECT_EQ(partial.interstitialAdUnitId, "00000000000000a1");
    EXPECT_TRUE(partial.rewardedAdUnitId.empty());
    EXPECT_TRUE(log.Contains("no text \"rewardedAdUnitId\""));
    EXPECT_FALSE(partial.Check());
}

TEST(AdSimulation, WordsSetFillLengthFailuresAndViewers) {
    engine::LogCapture log;
    // Commas and spaces both separate words. "load_failures" sets both formats, and the bad
    // "fill=x" is skipped without undoing the earlier fill=1.5.
    const AdSimulation s = AdSimulation::Parse(
        "fill=1.5, ad_seconds=3 load_failures=2 rewarded_display_failures=always rewarded=close_early "
        "interstitial=click bogus=1 fill=x");
    EXPECT_EQ(s.fillSeconds, 1.5);
    EXPECT_EQ(s.adSeconds, 3.0);
    EXPECT_EQ(s.interstitialLoadFailures, 2);
    EXPECT_EQ(s.rewardedLoadFailures, 2);
    EXPECT_EQ(s.rewardedDisplayFailures, AdSimulation::kAlways);
    // No word named it, so it stays without a value rather than becoming 0.
    EXPECT_FALSE(s.interstitialDisplayFailures.has_value());
    EXPECT_EQ(s.rewardedViewer, AdViewer::CloseEarly);
    EXPECT_EQ(s.interstitialViewer, AdViewer::ClickThenWatch);
    EXPECT_TRUE(log.Contains("skips \"bogus=1\""));
    EXPECT_TRUE(log.Contains("skips \"fill=x\""));
}

TEST(AdSimulation, ViewerWords) {
    struct Case {
        const char* word;
        AdViewer viewer;
    };
    for (const Case c : {Case{"watch", AdViewer::Watch},
                         {"close_early", AdViewer::CloseEarly},
                         {"click", AdViewer::ClickThenWatch},
                         {"click_close", AdViewer::ClickThenClose}})
        EXPECT_EQ(AdSimulation::Parse(std::string("rewarded=") + c.word).rewardedViewer, c.viewer) << c.word;
}

TEST(AdSimulation, AppliesOnlyWhatItNames) {
    engine::SimulatedAdNetwork network;
    // A value unlike the parsed text, which shows that ApplyTo leaves a setting alone when no word
    // names it.
    network.settings().adSeconds = 9.0;
    AdSimulation::Parse("fill=0.25").ApplyTo(network);
    EXPECT_EQ(network.settings().fillDelaySeconds, 0.25);
    EXPECT_EQ(network.settings().adSeconds, 9.0);
}

}  // namespace
