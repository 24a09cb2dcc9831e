#pragma once
// PNG files of 8-bit RGBA pixels, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

#include "gl/RgbaImage.h"

namespace engine::desktop {

using gl::RgbaImage;

std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
// Reads the PNGs this encoder writes and any other 8-bit RGB/RGBA, non-interlaced PNG; false with a reason
// otherwise.
bool DecodePng(const std::vector<std::uint8_t>& bytes, RgbaImage& out, std::string* error = nullptr);

}  // namespace engine::desktop
