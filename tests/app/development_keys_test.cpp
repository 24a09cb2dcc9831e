// The development keys reach the level flow only when the host asks for them.
#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/Scenes.h"
#include "app/Subsystems.h"
#include "core/SA.h"
#include "core/Values.h"
#include "core/session/SessionHooks.h"
#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"
#include "tests/core/save/SaveTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {

// One key press with the development keys on or off; an empty outcome means the level must still
// be undecided afterwards.
struct KeyCase {
    bool developmentKeys;
    const char* key;
    std::optional<bool> outcome;
};

class DevelopmentKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DevelopmentKeysTest, KeyEndsTheLevelOnlyWhenEnabled) {
    const KeyCase& c = GetParam();
    SaveTest::TempFolder folder;
    GenoSprint::ResetProcess();
    // Set before StartGame, so the game starts on an empty temporary save folder.
    engine::Application::SetPersistentDataPath(folder.path());
    {
        // This scope destroys the engine and its host before the final ResetProcess.
        engine::Engine engine;
        engine::HeadlessSdks sdks(engine);
        engine::HeadlessHost host(engine);
        GenoSprint::StartOptions start;
        start.developmentKeys = c.developmentKeys;
        GenoSprint::StartGame(engine, sdks, start);
        ASSERT_TRUE(host.RunUntil(
            [&] {
                // The list keeps dialogs already answered, so Answer can run again on later polls;
                // its result is ignored.
                if (!sdks.dialog.shown().empty()) sdks.dialog.Answer(engine::DialogAnswer::Positive);
                return engine::SceneManager::activeSceneIndex() == GenoSprint::kGameScene;
            },
            600));
        host.RunFrames(30);
        // With no outcome yet, any value found later comes from the key.
        ASSERT_FALSE(StandardAssets::Values::levelCompleted.has_value());

        engine::ScriptedInput keys;
        // Due on the next frame: at frame count 100 the key is scripted for 101, within the two
        // frames run below.
        keys.AddAtFrame(engine::Time::frameCount() + 1, engine::ScriptedInput::Kind::Key, {}, c.key);
        engine.SetInputSource(&keys);
        host.RunFrames(2);
        EXPECT_EQ(StandardAssets::Values::levelCompleted, c.outcome) << "key " << c.key;
        // The engine holds a pointer to keys, which is destroyed first as the later local, so it
        // is detached here.
        engine.SetInputSource(nullptr);
        // Turned off by hand so that an enabled case does not leave the keys on for the next one.
        GenoSprint::SetDevelopmentKeys(false);
    }
    GenoSprint::ResetProcess();
}

INSTANTIATE_TEST_SUITE_P(Keys, DevelopmentKeysTest,
                         ::testing::Values(KeyCase{true, "g", true}, KeyCase{true, "h", false},
                                           KeyCase{false, "g", std::nullopt},
                                           KeyCase{false, "h", std::nullopt}),
                         [](const ::testing::TestParamInfo<KeyCase>& p) {
                             // GoogleTest needs unique names; switch and key together differ in
                             // all four cases.
                             return CaseNames::Joined(
                                 {CaseNames::YesNo(p.param.developmentKeys, "enabled", "disabled"), "key",
                                  p.param.key});
                         });

}  // namespace
