#pragma once
// The real game in a headless engine on a fresh save, driven by a hand: what a first-time player starts from.
#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "platform/device/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/lab/LabFixture.h"

namespace GenoSprint::testing {

class FreshGame : public ::testing::Test {
protected:
    // A clean process whose save folder is empty and whose touches come from `hand_`; nothing is loaded yet,
    // so a test can hook in before the boot scene runs.
    void SetUp() override {
        ResetProcess();
        engine::Application::SetPersistentDataPath(folder_.path());
        engine_.SetInputSource(&hand_);
        RegisterScenes();
    }
    void TearDown() override { ResetProcess(); }

    // Boots and accepts the consent dialog, as a first-time player must before the game scene opens.
    void BootAndConsent() {
        engine_.LoadSceneNow(kBootScene);
        ASSERT_TRUE(sdk_.dialog.Answer(engine::DialogAnswer::Positive)) << "the consent dialog";
    }

    SaveTest::TempFolder folder_;
    engine::Engine engine_;
    engine::HeadlessSdks sdk_{engine_};
    engine::HeadlessHost host_{engine_};
    Hand hand_;
};

}  // namespace GenoSprint::testing
