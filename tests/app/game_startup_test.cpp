// The start-up every host runs: the services a host hands it serve the game, and after StopGame the game
// reaches only the platform's recorders again, never a service the host has since freed.
#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "platform/audio/AudioOut.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "tests/core/save/SaveTestSupport.h"

namespace {

TEST(GameStartupTest, HostServicesServeTheGameUntilStopGame) {
    SaveTest::TempFolder folder;
    GenoSprint::ResetProcess();
    engine::Application::SetPersistentDataPath(folder.path());
    engine::RecordingBrowser hostBrowser;
    engine::RecordingAudioOut hostAudio;
    {
        engine::Engine engine;
        engine::HeadlessSdks sdks(engine);
        engine::HeadlessHost host(engine);
        GenoSprint::StartOptions start;
        start.services.browser = &hostBrowser;
        start.services.audio = &hostAudio;
        GenoSprint::StartGame(engine, sdks, start);
        // The consent dialog's terms link opens in the host's browser; OK then lets the game go on.
        ASSERT_TRUE(host.RunUntil([&] { return sdks.dialog.shown().size() == 1; }, 600));
        sdks.dialog.Answer(engine::DialogAnswer::Neutral);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                if (sdks.dialog.shown().size() > 1) sdks.dialog.Answer(engine::DialogAnswer::Positive);
                return engine::SceneManager::activeSceneIndex() == GenoSprint::kGameScene;
            },
            900));
        EXPECT_EQ(hostBrowser.opened().size(), 1u);
        EXPECT_TRUE(engine::Application::recordingBrowser().opened().empty());

        GenoSprint::StopGame(engine, sdks);
        engine::Application::OpenURL("https://example.org/after-the-host");
        EXPECT_EQ(hostBrowser.opened().size(), 1u);
        EXPECT_EQ(&engine::Audio::out(), &engine::Audio::recorder());
    }
    GenoSprint::ResetProcess();
}

}  // namespace
