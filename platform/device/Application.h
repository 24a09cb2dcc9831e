#pragma once
// What the game asks of the device and the application: platform identity, version and product name,
// network reachability, the persistent data folder, frame-rate requests, opening an address, quitting,
// the memory size and a plain vibration. Every value is settable, so tests can play any device.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/FrameStamp.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Opens an address in the system's browser; the desktop front end provides one.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void Open(std::string_view url) = 0;
    // Whether the address may be handed to a browser: http(s), no spaces or control characters.
    static bool IsSafeWebAddress(std::string_view url);
};

// Headless: keeps the addresses.
class RecordingBrowser : public BrowserOpener {
public:
    void Open(std::string_view url) override { opened_.emplace_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

class Application {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    static bool isMobilePlatform();
    // The game is running (not being edited at design time).
    static bool isPlaying() { return true; }

    static const std::string& version();
    static void SetVersion(std::string v);
    static const std::string& productName();
    static void SetProductName(std::string name);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);

    // A folder of this user's: $XDG_DATA_HOME/<productName>, else ~/.local/share/<productName>, else a
    // folder in the working directory; the host may set another (--data). Without a trailing slash.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string DefaultPersistentDataPath();
    // Whether the player can open that folder with the system's own tools (a desktop folder can be; a
    // browser page's storage cannot), so that messages may name files in it.
    static bool dataFolderBrowsable();
    static void SetDataFolderBrowsable(bool browsable);

    // Frames per second requested of the front end (-1: the platform's default). Vertical sync is a
    // quality setting (QualitySettings::vSyncCount).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Hands the address to the browser (headless: the recorder, see browser()).
    static void OpenURL(std::string_view url);
    static void SetBrowser(BrowserOpener* opener);  // not owned; null: the recorder
    static RecordingBrowser& recordingBrowser();

    static void Quit();
    static bool quitRequested();

    // Every value back to its start value, the recorders emptied; for tests.
    static void ResetForTests();
};

class SystemInfo {
public:
    static int systemMemorySize();  // megabytes
    static void SetSystemMemorySize(int megabytes);
};

class Handheld {
public:
    // One plain vibration of the device; recorded (the desktop has nothing to shake).
    static void Vibrate();
    static const std::vector<FrameStamp>& vibrations();
};

}  // namespace engine
