#pragma once
// Runs the game in the page: the runtime, the game's scenes from app/, the services the page provides
// (WebGL 2 canvas, touch, Web Audio, page overlays, storage) and the browser's frame loop.
#include <cstdint>
#include <optional>

namespace engine::web {

// Where the save file and the analytics events live: the page's IndexedDB, mounted and loaded by the page
// before the game starts.
inline constexpr const char* kDataFolder = "/data";

struct StartOptions {
    bool developmentKeys = false;       // F G H J X Y drive the level flow
    std::optional<std::uint32_t> seed;  // none: from the clock
    // 0: each drawn frame advances the game by the time since the last one. N > 0: by N fixed steps of
    // 1/60 s, whatever the clock says, so that a slow test browser plays the same frames, only faster.
    int stepsPerFrame = 0;
};

// Sets everything up and hands the frame loop to the browser; returns at once. The process exit code
// for main: 0, or non-zero (logged, and shown by the page) when WebGL 2 or a shader is missing.
int StartGame(const StartOptions& options);

}  // namespace engine::web
