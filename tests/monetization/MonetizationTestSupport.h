#pragma once
// Shared set-up of the monetization tests: a fresh engine with headless SDKs and a simulated ad network, a
// data folder of its own, every process-wide value at its start value, and readers of what the SDKs got.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/save/SaveFile.h"
#include "core/session/SessionHooks.h"
#include "monetization/AdScript.h"
#include "monetization/AnalyticsServices.h"
#include "monetization/EventScript.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "tests/core/save/SaveTestSupport.h"

namespace MoneyTest {

class MonetizationFixture : public ::testing::Test {
protected:
    MonetizationFixture() {
        Reset();
        engine::Application::SetPersistentDataPath(folder.path());
        StandardAssets::SaveFile::SetFolder(folder.path());
    }
    ~MonetizationFixture() override { Reset(); }

    static void Reset() { GenoSprint::ResetProcess(); }

    // "name" or "name:key=value,key=value" for each event the social SDK got, in order.
    std::vector<std::string> SocialEvents() const { return Describe(sdk.social.events()); }
    std::vector<std::string> DeviceEvents() const { return Describe(sdk.deviceAnalytics.events()); }
    std::vector<std::string> GameAnalyticsEvents() const { return Describe(sdk.gameAnalytics.events()); }

    static std::vector<std::string> Describe(const std::vector<engine::AnalyticsEvent>& events) {
        std::vector<std::string> out;
        for (const engine::AnalyticsEvent& e : events) {
            std::string line =
                e.status ? std::string(engine::ProgressionStatusName(*e.status)) + " " + e.name : e.name;
            const char* separator = ":";
            for (const auto& p : e.parameters) {
                line += separator + p.key + "=" + engine::ParameterText(p.value);
                separator = ",";
            }
            out.push_back(line);
        }
        return out;
    }

    // The result of every ad event the social SDK got, e.g. "video_ads_watch rewarded canceled".
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> out;
        for (const engine::AnalyticsEvent& e : sdk.social.events()) {
            if (e.name.rfind("video_ads_", 0) != 0) continue;
            const auto* type = e.parameters.Find("ad_type");
            const auto* result = e.parameters.Find("result");
            out.push_back(e.name + " " + (type ? engine::ParameterText(*type) : "?") + " " +
                          (result ? engine::ParameterText(*result) : "?"));
        }
        return out;
    }

    engine::LogCapture quiet;  // the debug log of every event would bury the test output
    SaveTest::TempFolder folder;
    engine::Engine engine;
    engine::HeadlessSdks sdk{engine};
    engine::HeadlessHost host{engine};
};

}  // namespace MoneyTest
