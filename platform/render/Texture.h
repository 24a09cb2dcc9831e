#pragma once
// A 2D texture: size, optional RGBA pixels (row 0 at the bottom), wrap and filter modes. Textures without
// pixels name an image a back end loads itself. Apply() marks the pixels ready to upload.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
public:
    Texture() = default;
    // Sizes below 1 become 1. Pixels start transparent black when asked for, else the texture has none.
    Texture(int width, int height, bool withPixels = true);

    // A texture of the given size whose pixels run from `bottom` (row 0) to `top` (last row); one pixel wide
    // gives a vertical gradient a stretched sprite or raw image shows.
    static std::shared_ptr<Texture> VerticalGradient(int width, int height, Color bottom, Color top);

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return !pixels_.empty(); }
    const std::vector<Color>& pixels() const { return pixels_; }
    // Outside the texture: the nearest edge pixel; without pixels: white.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Row by row from the bottom. A list of the wrong length is refused with an error.
    bool SetPixels(std::span<const Color> colors);
    // Marks the current pixels for upload (the version a back end compares).
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

private:
    int width_ = 1;
    int height_ = 1;
    std::vector<Color> pixels_;
    unsigned version_ = 0;
};

}  // namespace engine
