/*
 * Keeps the pixels in one array, at index y * width + x, filled up front or on the first write.
 * Writes leave the version alone, so a caller finishes a batch with one Apply, as VerticalGradient
 * does.
 */
#include "platform/render/Texture.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

Texture::Texture(int width, int height, bool withPixels)
    : width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {
    if (withPixels)
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
}

std::shared_ptr<Texture> Texture::VerticalGradient(int width, int height, Color bottom, Color top) {
    auto tex = std::make_shared<Texture>(width, height);
    tex->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < tex->height(); ++y) {
        // A height of 5 gives 0, 0.25, 0.5, 0.75 and 1. A single row would divide by zero, so it
        // takes the bottom colour.
        float t = tex->height() > 1 ? static_cast<float>(y) / static_cast<float>(tex->height() - 1) : 0.0f;
        for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, Color::Lerp(bottom, top, t));
    }
    tex->Apply();
    return tex;
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels_.empty()) return Color::white();
    // On a 4 x 4 texture, (-2, 9) reads pixel (0, 3).
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The first write allocates the whole array, after which unwritten pixels read as clear
    // instead of white.
    if (pixels_.empty())
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

bool Texture::SetPixels(std::span<const Color> colors) {
    // Both sides are widened before multiplying, so the product is not limited to the range of
    // int.
    const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (colors.size() != expected) {
        Log::Error("Texture '" + name + "': " + std::to_string(colors.size()) + " pixels given for " +
                   std::to_string(width_) + " x " + std::to_string(height_));
        return false;
    }
    pixels_.assign(colors.begin(), colors.end());
    return true;
}

}  // namespace engine
