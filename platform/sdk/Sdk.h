#pragma once
// The one place where the host installs the SDK implementations and the game reaches them. Until the host
// installs its own, the headless recorders and the simulated ad network serve (see HeadlessSdks).
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/NativeDialog.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace engine {

class Sdk {
public:
    static HapticService& haptics();
    static NativeDialog& dialog();
    static AdMediation& ads();
    static SocialSdk& social();
    static GameAnalyticsSdk& gameAnalytics();
    static DeviceAnalyticsSdk& deviceAnalytics();

    // Not owned; null restores the built-in default.
    static void Install(HapticService* service);
    static void Install(NativeDialog* dialog);
    static void Install(AdMediation* ads);
    static void Install(SocialSdk* social);
    static void Install(GameAnalyticsSdk* analytics);
    static void Install(DeviceAnalyticsSdk* analytics);
    // Every service back to its built-in default.
    static void UninstallAll();
};

// One headless implementation of each service.
struct HeadlessSdkSet {
    RecordingHaptics haptics;
    ScriptedNativeDialog dialog;
    SimulatedAdNetwork ads;
    RecordingSocialSdk social;
    RecordingGameAnalytics gameAnalytics;
    RecordingDeviceAnalytics deviceAnalytics;
};

// A fresh set, installed while alive and attached to the engine, for tests and the headless host. Restores
// the built-in defaults when it goes.
class HeadlessSdks : public HeadlessSdkSet {
public:
    explicit HeadlessSdks(Engine& engine);
    ~HeadlessSdks();
    HeadlessSdks(const HeadlessSdks&) = delete;
    HeadlessSdks& operator=(const HeadlessSdks&) = delete;

    // Appends the events of all three analytics recorders to one file.
    void SetEventFile(AnalyticsEventFile* file);
    // For a running game: the analytics recorders count events and write them to the event file, but keep
    // none in memory, which would grow with every level played.
    void KeepNoEvents();
};

}  // namespace engine
