/*
 * Keeps one process-wide pointer per service; each accessor returns the installed object, or the
 * built-in headless one while the pointer is null. The choice is made on every call, so a
 * reference kept by a caller does not follow a later Install. HeadlessSdks points every slot at
 * its own members for its lifetime and empties them when it is destroyed.
 */
#include "platform/sdk/Sdk.h"

namespace engine {

namespace {

// The built-in defaults: recorders that keep calls, an ad network that delivers nothing until attached.
HeadlessSdkSet& builtins() {
    // Built at the first accessor call, even if a service is installed by then, because the
    // fallback argument of OrDefault is evaluated either way.
    static HeadlessSdkSet b;
    return b;
}

struct Installed {
    HapticService* haptics = nullptr;
    NativeDialog* dialog = nullptr;
    AdMediation* ads = nullptr;
    SocialSdk* social = nullptr;
    GameAnalyticsSdk* gameAnalytics = nullptr;
    DeviceAnalyticsSdk* deviceAnalytics = nullptr;
};

Installed& installed() {
    static Installed i;
    return i;
}

// Callers name T themselves: deduction would find the interface in `chosen` but the recorder type
// in `fallback`, and fail.
template <typename T>
T& OrDefault(T* chosen, T& fallback) {
    return chosen ? *chosen : fallback;
}

}  // namespace

HapticService& Sdk::haptics() {
    return OrDefault<HapticService>(installed().haptics, builtins().haptics);
}
NativeDialog& Sdk::dialog() {
    return OrDefault<NativeDialog>(installed().dialog, builtins().dialog);
}
AdMediation& Sdk::ads() {
    return OrDefault<AdMediation>(installed().ads, builtins().ads);
}
SocialSdk& Sdk::social() {
    return OrDefault<SocialSdk>(installed().social, builtins().social);
}
GameAnalyticsSdk& Sdk::gameAnalytics() {
    return OrDefault<GameAnalyticsSdk>(installed().gameAnalytics, builtins().gameAnalytics);
}
DeviceAnalyticsSdk& Sdk::deviceAnalytics() {
    return OrDefault<DeviceAnalyticsSdk>(installed().deviceAnalytics, builtins().deviceAnalytics);
}

void Sdk::Install(HapticService* service) {
    installed().haptics = service;
}
void Sdk::Install(NativeDialog* d) {
    installed().dialog = d;
}
void Sdk::Install(AdMediation* a) {
    installed().ads = a;
}
void Sdk::Install(SocialSdk* s) {
    installed().social = s;
}
void Sdk::Install(GameAnalyticsSdk* a) {
    installed().gameAnalytics = a;
}
void Sdk::Install(DeviceAnalyticsSdk* a) {
    installed().deviceAnalytics = a;
}
void Sdk::UninstallAll() {
    installed() = Installed{};
}

HeadlessSdks::HeadlessSdks(Engine& engine) {
    // Attached before they are installed, so game code cannot reach them through Sdk while they
    // lack an engine.
    dialog.Attach(engine);
    ads.Attach(engine);
    Sdk::Install(static_cast<HapticService*>(&haptics));
    Sdk::Install(static_cast<NativeDialog*>(&dialog));
    Sdk::Install(static_cast<AdMediation*>(&ads));
    Sdk::Install(static_cast<SocialSdk*>(&social));
    Sdk::Install(static_cast<GameAnalyticsSdk*>(&gameAnalytics));
    Sdk::Install(static_cast<DeviceAnalyticsSdk*>(&deviceAnalytics));
}

HeadlessSdks::~HeadlessSdks() {
    // Runs before the members are destroyed, so no slot is left pointing at a dead recorder. It
    // also drops services that others installed in the meantime.
    Sdk::UninstallAll();
}

void HeadlessSdks::SetEventFile(AnalyticsEventFile* file) {
    social.SetEventFile(file);
    gameAnalytics.SetEventFile(file);
    deviceAnalytics.SetEventFile(file);
}

void HeadlessSdks::KeepNoEvents() {
    social.SetKeepsEvents(false);
    gameAnalytics.SetKeepsEvents(false);
    deviceAnalytics.SetKeepsEvents(false);
}

}  // namespace engine
