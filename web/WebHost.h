#pragma once
// Runs the game in the page: the runtime, the game's scenes from app/, the services the page provides
// (WebGL 2 canvas, touch, Web Audio, page overlays, storage) and the browser's frame loop.
namespace engine::web {

// Where the save file and the analytics events live: the page's IndexedDB, mounted and loaded by the page
// before the game starts.
inline constexpr const char* kDataFolder = "/data";

// Sets everything up and hands the frame loop to the browser; returns at once. The process exit code
// for main: 0, or non-zero (logged, and shown by the page) when WebGL 2 or a shader is missing.
int StartGame(bool developmentKeys);

}  // namespace engine::web
