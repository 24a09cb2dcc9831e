/*
 * Checks the process-wide state behind Application and Handheld: the data folder, the browser that
 * receives addresses, the mobile flag, quit requests and recorded vibrations. Tests set this state
 * through static calls and read it back the same way, so a value left by one test would show up in
 * the next. The fixture therefore resets Application on both sides of each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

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
    // The rows fix the order of choice. An absolute XDG path wins and loses its trailing slash, a
    // relative one is ignored in favour of HOME, and with neither set the bare folder name
    // remains.
    const Case cases[] = {
        {"/xdg/data/", "/home/ann", "/xdg/data/GenoSprint"},
        {nullptr, "/home/ann", "/home/ann/.local/share/GenoSprint"},
        {"relative/ignored", "/home/ann/", "/home/ann/.local/share/GenoSprint"},
        {nullptr, nullptr, "GenoSprint"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        // Must follow the two environment changes, so that nothing kept from the previous row can
        // answer for this one.
        Application::ResetForTests();
        EXPECT_EQ(Application::persistentDataPath(), c.expected)
            << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
    }
    Application::SetPersistentDataPath("/tmp/run-7/");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/run-7");
    EXPECT_EQ(Application::persistentDataPath() + "/data.dat", "/tmp/run-7/data.dat");
}

TEST_F(DeviceTest, AddressesGoToTheBrowserOrAreRecorded) {
    Application::OpenURL("https://example.org/privacy");
    EXPECT_EQ(Application::recordingBrowser().opened(),
              std::vector<std::string>{"https://example.org/privacy"});
    RecordingBrowser desktop;
    Application::SetBrowser(&desktop);
    Application::OpenURL("https://example.org/terms");
    EXPECT_EQ(desktop.opened(), std::vector<std::string>{"https://example.org/terms"});
    // The first address is still the only one here: a browser that has been set replaces the
    // recording one instead of adding to it.
    EXPECT_EQ(Application::recordingBrowser().opened().size(), 1u);
}

TEST_F(DeviceTest, OnlyAndroidAndIPhoneCountAsMobile) {
    const std::pair<RuntimePlatform, bool> cases[] = {{RuntimePlatform::Android, true},
                                                      {RuntimePlatform::IPhonePlayer, true},
                                                      {RuntimePlatform::LinuxPlayer, false},
                                                      {RuntimePlatform::WindowsPlayer, false},
                                                      {RuntimePlatform::OSXPlayer, false}};
    for (const auto& [platform, mobile] : cases) {
        Application::SetPlatform(platform);
        EXPECT_EQ(Application::isMobilePlatform(), mobile) << static_cast<int>(platform);
    }
}

TEST_F(DeviceTest, AQuitIsOnlyRequestedAndAVibrationRemembersItsFrame) {
    Engine engine;
    HeadlessHost host(engine);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    host.RunFrames(3);
    Handheld::Vibrate();
    ASSERT_EQ(Handheld::vibrations().size(), 1u);
    // The vibration comes after three completed frames and before a fourth, so it is stamped 3.
    EXPECT_EQ(Handheld::vibrations()[0].frame, 3);
}
