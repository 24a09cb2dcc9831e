/*
 * Connects a host to the game and loads the first scene. StartGame hands the services to the SDKs,
 * the platform's static hooks and the engine, applies the options, and only then registers and
 * loads, so the boot scene already finds them in place. StopGame visits the hooks again to detach
 * the host.
 */
#include "app/GameStartup.h"

#include <ctime>

#include "app/Scenes.h"
#include "core/config/DesignKeys.h"
#include "platform/audio/AudioOut.h"
#include "platform/device/Application.h"
#include "platform/math/Random.h"
#include "platform/runtime/Engine.h"
#include "platform/sdk/EventFile.h"
#include "platform/sdk/Sdk.h"

namespace GenoSprint {

namespace {

void InstallHostServices(engine::Engine& engine, engine::HeadlessSdks& sdks, const HostServices& services) {
    if (services.events) sdks.SetEventFile(services.events);
    if (services.dialog) engine::Sdk::Install(services.dialog);
    if (services.adOverlay) {
        // Changed only together with an overlay, which gives the player the means to close the ad.
        sdks.ads.settings().closesAtEnd = false;
        sdks.ads.SetOverlay(services.adOverlay);
    }
    if (services.browser) engine::Application::SetBrowser(services.browser);
    if (services.audio) engine::Audio::SetOut(services.audio);
    if (services.haptics) engine::Sdk::Install(services.haptics);
    if (services.input) engine.SetInputSource(services.input);
}

}  // namespace

std::uint64_t SeedOrClock(std::optional<std::uint32_t> asked) {
    // Presence decides, not value: an asked seed of 0 gives 0, not the clock.
    return asked ? *asked : static_cast<std::uint64_t>(std::time(nullptr));
}

void StartGame(engine::Engine& engine, engine::HeadlessSdks& sdks, const StartOptions& options) {
    if (options.seed) engine::Random::InitState(*options.seed);
    InstallHostServices(engine, sdks, options.services);
    // The flag is read while the game scene is built, so it has to be set before loading.
    SetDevelopmentKeys(options.developmentKeys);
    if (!options.design.empty()) StandardAssets::SetDesignKeys(options.design);
    RegisterScenes();
    engine.LoadSceneNow(kBootScene);
}

void StopGame(engine::Engine& engine, engine::HeadlessSdks& sdks) {
    engine::Audio::SetOut(nullptr);
    // Haptics return to the recorder in `sdks` rather than to null; the cast picks the interface
    // to install it under.
    engine::Sdk::Install(static_cast<engine::HapticService*>(&sdks.haptics));
    engine::Application::SetBrowser(nullptr);
    sdks.ads.SetOverlay(nullptr);
    engine.SetInputSource(nullptr);
}

}  // namespace GenoSprint
