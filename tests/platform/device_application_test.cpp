/*
 * Checks the state a program reads from or requests of its device: the data folder, opened
 * addresses, platform identity, quitting and vibration. That state is static, so what one test
 * sets would be visible in the next without the reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/Application.h"
#include "platform/runtime/HeadlessHost.h"
#include "tests/support/ScopedEnv.h"

using namespace engine;

namespace {

struct DeviceTest : ::testing::Test {
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

}  // namespace

TEST_F(DeviceTest, PersistentDataFolderIsPerUserUnlessTheHostSetsOne) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME wins; a relative one is ignored and the folder falls back to
    // .local/share under HOME. With neither variable the result is a bare relative name. Trailing
    // slashes in the variables do not double the separator.
    const Case cases[] = {
        {"/xdg/data/", "/home/ann", "/xdg/data/GenoSprint"},
        {nullptr, "/home/ann", "/home/ann/.local/share/GenoSprint"},
        {"relative/ignored", "/home/ann/", "/home/ann/.local/share/GenoSprint"},
        {nullptr, nullptr, "GenoSprint"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        Application::ResetForTests();
        EXPECT_EQ(Application::persistentDataPath(), c.expected)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
    // A path set by the host takes precedence over the environment and loses its trailing slash,
    // so callers can append "/data.dat".
    Application::SetPersistentDataPath("/tmp/run-7/");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/run-7");
    EXPECT_EQ(Application::persistentDataPath() + "/data.dat", "/tmp/run-7/data.dat");
}

TEST_F(DeviceTest, AddressesGoToTheBrowserOrAreRecorded) {
    Application::OpenURL("https://example.org/privacy");
    EXPECT_EQ(Application::recordingBrowser().opened(),
              std::vector<std::string>{"https://example.org/privacy"});
    // A browser set here takes over: the second address reaches desktop alone, and the built-in
    // recorder stays at one entry.
    RecordingBrowser desktop;
    Application::SetBrowser(&desktop);
    Application::OpenURL("https://example.org/terms");
    EXPECT_EQ(desktop.opened(), std::vector<std::string>{"https://example.org/terms"});
    EXPECT_EQ(Application::recordingBrowser().opened().size(), 1u);
}

TEST_F(DeviceTest, DeviceIdentityAndRequestsAreSettableAndRecorded) {
    EXPECT_NE(Application::platform(), RuntimePlatform::Android);
    Application::SetPlatform(RuntimePlatform::Android);
    SystemInfo::SetSystemMemorySize(4499);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(SystemInfo::systemMemorySize(), 4499);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Application::quitRequested());
    // Quit just raises a flag, so the test carries on after it.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());

    Engine engine;
    HeadlessHost host(engine);
    host.RunFrames(3);
    // The vibration is stamped with the current frame, which is 3 after three frames.
    Handheld::Vibrate();
    ASSERT_EQ(Handheld::vibrations().size(), 1u);
    EXPECT_EQ(Handheld::vibrations()[0].frame, 3);
}
