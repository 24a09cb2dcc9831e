#pragma once
// The one start-up every host runs: the services it provides handed to the platform, the game's random
// picks seeded, the subsystems connected, both scenes registered and the boot scene loaded (which reads the
// save and opens the game scene). Hosts differ only in what they provide; a service left null keeps the
// recorder the headless SDKs or the platform installed, so a test or tool sees every call.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class AdOverlay;
class AnalyticsEventFile;
class AudioOut;
class BrowserOpener;
class HapticService;
class Engine;
class HeadlessSdks;
class InputSource;
class NativeDialog;
}  // namespace engine

namespace GenoSprint {

struct HostServices {
    engine::NativeDialog* dialog = nullptr;
    // Shown while an ad plays; the player then closes an ad that has run its length.
    engine::AdOverlay* adOverlay = nullptr;
    engine::BrowserOpener* browser = nullptr;
    engine::AudioOut* audio = nullptr;
    engine::HapticService* haptics = nullptr;
    engine::InputSource* input = nullptr;
    engine::AnalyticsEventFile* events = nullptr;  // every analytics event is appended here
};

struct StartOptions {
    std::optional<std::uint64_t> seed;  // none: the random state is left as it is
    bool developmentKeys = false;       // see SetDevelopmentKeys (app/Scenes.h)
    std::string design;                 // design key overrides (core/config/DesignKeys.h); empty: none
    HostServices services;
};

/// The seed a player's run starts from: the one asked for, else the clock.
std::uint64_t SeedOrClock(std::optional<std::uint32_t> asked);

/// Boots the game in `engine`, whose SDKs are `sdks`. Not owned: every service outlives StopGame.
void StartGame(engine::Engine& engine, engine::HeadlessSdks& sdks, const StartOptions& options);

/// Takes the host's services back before they go: afterwards the game calls none of them.
void StopGame(engine::Engine& engine, engine::HeadlessSdks& sdks);

}  // namespace GenoSprint
