#pragma once
// PNG files of 8-bit RGBA pixels, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::desktop {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, first row at the top

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

std::vector<std::uint8_t> EncodePng(const RgbaImage& image);
// Reads the PNGs this encoder writes and any other 8-bit RGB/RGBA, non-interlaced PNG; false with a reason
// otherwise.
bool DecodePng(const std::vector<std::uint8_t>& bytes, RgbaImage& out, std::string* error = nullptr);

}  // namespace engine::desktop
