/*
 * Encodes small generated images and decodes them again, then feeds the decoder damaged bytes and
 * expects a refusal with an error text.
 */
#include "desktop/Png.h"

#include <gtest/gtest.h>

using engine::desktop::DecodePng;
using engine::desktop::EncodePng;
using engine::gl::RgbaImage;

namespace {

// Mixes column, row and channel so that swapped rows or channels change the bytes. For x = 1, y =
// 2, c = 3 the value is 37 + 22 + 213 = 272, kept as 16.
RgbaImage Pattern(int w, int h) {
    RgbaImage image;
    image.width = w;
    image.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                image.pixels.push_back(static_cast<std::uint8_t>((x * 37 + y * 11 + c * 71) & 0xFF));
    return image;
}

}  // namespace

TEST(Png, RoundTripKeepsEveryPixelAndRowOrder) {
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {64, 33}}) {
        RgbaImage in = Pattern(w, h), out;
        std::string error;
        ASSERT_TRUE(DecodePng(EncodePng(in), out, &error)) << error;
        EXPECT_EQ(out.width, w);
        EXPECT_EQ(out.height, h);
        EXPECT_EQ(out.pixels, in.pixels);
    }
}

TEST(Png, DamagedFilesAreRefusedWithAReason) {
    std::vector<std::uint8_t> good = EncodePng(Pattern(8, 8));
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    std::vector<std::uint8_t> scrambled = good;
    // The first 45 and last 20 bytes stay intact, so the signature and image header still read
    // well and the refusal must come from the damaged data behind them.
    for (std::size_t i = 45; i < scrambled.size() - 20; ++i) scrambled[i] ^= 0x5A;
    for (const auto* bytes : {&truncated, &notPng, &scrambled}) {
        RgbaImage out;
        std::string error;
        EXPECT_FALSE(DecodePng(*bytes, out, &error));
        EXPECT_FALSE(error.empty());
    }
}
