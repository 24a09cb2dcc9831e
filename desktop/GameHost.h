#pragma once
// Runs the game: the runtime, the game's scenes from app/, the platform services the desktop provides,
// and the frame loop, with a window or without one.
#include <string>

#include "desktop/Options.h"
#include "gl/RgbaImage.h"

namespace engine::desktop {

// The process exit code: 0 when the run ended normally.
int RunGame(const Options& options);

// Writes the image as a PNG through the file helper (atomic write; folders are made).
bool WritePngFile(const std::string& path, const gl::RgbaImage& image, std::string* error = nullptr);

}  // namespace engine::desktop
