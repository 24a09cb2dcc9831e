/*
 * Holds everything the game can ask of its device in one DeviceState, which the static methods of
 * Application, SystemInfo and Handheld read and write. A setter replaces the value that the
 * matching getter returns from then on. The data folder is worked out from the product name and
 * the environment at its first request and then kept, so a host sets the product name before that.
 * Addresses go to the browser that was set, or else to the recorder kept in the state.
 */
#include "platform/device/Application.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace engine {

bool BrowserOpener::IsSafeWebAddress(std::string_view url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    if (url.size() > 2048) return false;
    // Read as unsigned, bytes from 0x80 up (UTF-8 text) pass; as a signed char they would be
    // negative and fail the <= 0x20 test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

namespace {

struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "0.1.0";
    std::string productName = "GenoSprint";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string persistentDataPath;  // empty: the default, computed on first use
    bool dataFolderBrowsable = true;
    int targetFrameRate = -1;
    bool quitRequested = false;
    int systemMemoryMb = 8192;
    BrowserOpener* browser = nullptr;
    RecordingBrowser recorder;
    std::vector<FrameStamp> vibrations;
};

// Built at the first call, so code that runs during static initialisation can use it too. The
// getters that return references point into this one object.
DeviceState& deviceState() {
    static DeviceState s;
    return s;
}

// A lone "/" stays as it is, while "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string EnvOrEmpty(const char* name) {
    // getenv gives null for an unset name, which a std::string must not be built from. Callers
    // cannot tell unset from empty.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

RuntimePlatform Application::platform() {
    return deviceState().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
    deviceState().platform = p;
}
bool Application::isMobilePlatform() {
    return deviceState().platform == RuntimePlatform::Android ||
           deviceState().platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
    return deviceState().version;
}
void Application::SetVersion(std::string v) {
    deviceState().version = std::move(v);
}
const std::string& Application::productName() {
    return deviceState().productName;
}
void Application::SetProductName(std::string name) {
    deviceState().productName = std::move(name);
}

NetworkReachability Application::internetReachability() {
    return deviceState().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    deviceState().reachability = r;
}

std::string Application::DefaultPersistentDataPath() {
    const std::string& product = deviceState().productName;
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over in favour of HOME: with "data" there and
    // HOME=/home/user/, the result is /home/user/.local/share/GenoSprint.
    if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + "/" + product;
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return WithoutTrailingSlash(home) + "/.local/share/" + product;
    Log::Warning("Application: neither XDG_DATA_HOME nor HOME is set; data goes to ./" + product);
    return product;
}

const std::string& Application::persistentDataPath() {
    DeviceState& s = deviceState();
    // Empty means not computed yet. Once filled, a later SetProductName no longer moves the
    // folder; setting an empty path makes the next call compute it again.
    if (s.persistentDataPath.empty()) s.persistentDataPath = DefaultPersistentDataPath();
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    deviceState().persistentDataPath = path.empty() ? std::string() : WithoutTrailingSlash(std::move(path));
}

bool Application::dataFolderBrowsable() {
    return deviceState().dataFolderBrowsable;
}

void Application::SetDataFolderBrowsable(bool browsable) {
    deviceState().dataFolderBrowsable = browsable;
}

int Application::targetFrameRate() {
    return deviceState().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    deviceState().targetFrameRate = fps;
}

void Application::OpenURL(std::string_view url) {
    DeviceState& s = deviceState();
    (s.browser ? *s.browser : static_cast<BrowserOpener&>(s.recorder)).Open(url);
}

void Application::SetBrowser(BrowserOpener* opener) {
    deviceState().browser = opener;
}
RecordingBrowser& Application::recordingBrowser() {
    return deviceState().recorder;
}

void Application::Quit() {
    // Only raises a flag: whoever runs the main loop has to poll quitRequested().
    deviceState().quitRequested = true;
}
bool Application::quitRequested() {
    return deviceState().quitRequested;
}

void Application::ResetForTests() {
    // Assigns into the same object, so references handed out earlier stay valid and show the start
    // values. The browser pointer goes back to null.
    deviceState() = DeviceState{};
}

int SystemInfo::systemMemorySize() {
    return deviceState().systemMemoryMb;
}
void SystemInfo::SetSystemMemorySize(int megabytes) {
    deviceState().systemMemoryMb = megabytes;
}

void Handheld::Vibrate() {
    deviceState().vibrations.push_back(FrameStamp::Now());
}
const std::vector<FrameStamp>& Handheld::vibrations() {
    return deviceState().vibrations;
}

}  // namespace engine
