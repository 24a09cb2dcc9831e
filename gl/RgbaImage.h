#pragma once
// 8-bit RGBA pixels, rows top to bottom (frames read back from the renderer, PNG files).
#include <cstdint>
#include <vector>

namespace engine::gl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, first row at the top

    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

}  // namespace engine::gl
