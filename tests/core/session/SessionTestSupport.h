#pragma once
// Shared set-up of the session tests: a fresh engine with headless SDKs, a save folder of its own, every
// process-wide value at its start value, and small scene builders.
#include <gtest/gtest.h>

#include <string>

#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/boot/Fade.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"
#include "core/session/ProcessState.h"
#include "core/session/SessionHooks.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/runtime/Screen.h"
#include "platform/sdk/Sdk.h"
#include "platform/ui/Graphic.h"
#include "tests/core/save/SaveTestSupport.h"

namespace SessionTest {

// A process as it starts: statics at their defaults, a new engine, recording SDKs, an empty save folder.
class SessionFixture : public ::testing::Test {
protected:
    SessionFixture() {
        Reset();
        StandardAssets::SaveFile::SetFolder(folder.path());
        engine::Application::SetPersistentDataPath(folder.path());
    }
    ~SessionFixture() override { Reset(); }

    static void Reset() {
        GenoSprint::ResetProcess();
        engine::Screen::SetSize(720, 1280);
    }

    // The record in the save file; fails the test when there is none or it does not decode.
    StandardAssets::Data SavedData() const {
        StandardAssets::Data data;
        StandardAssets::Nrbf::DecodeError error;
        const auto bytes = SaveTest::ReadBytes(StandardAssets::SaveFile::Path());
        EXPECT_FALSE(bytes.empty()) << "no save file at " << StandardAssets::SaveFile::Path();
        EXPECT_TRUE(StandardAssets::DecodeData(bytes, data, error)) << error.Describe();
        return data;
    }
    bool SaveFileExists() const { return !SaveTest::ReadBytes(StandardAssets::SaveFile::Path()).empty(); }

    // A scene fade, as every scene has one.
    StandardAssets::Fade& MakeFade() {
        engine::GameObject& go = engine::GameObject::Create("Fade");
        go.AddComponent<engine::Image>().color = engine::Color::black();
        return go.AddComponent<StandardAssets::Fade>();
    }

    // Runs until the fade of the scene is at rest.
    void RunUntilFadeRests() {
        host.RunUntil(
            [] { return StandardAssets::Fade::scr == nullptr || !StandardAssets::Fade::scr->animate; }, 600);
    }

    SaveTest::TempFolder folder;
    engine::Engine engine;
    engine::HeadlessSdks sdk{engine};
    engine::HeadlessHost host{engine};
};

}  // namespace SessionTest
