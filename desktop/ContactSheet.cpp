// contact_sheet COLUMNS SCALE OUT.png IN.png...: puts screenshots side by side, COLUMNS to a row, each shrunk
// by SCALE (a box filter) on a dark ground with a small gap; shots of several sizes share cells of the
// largest. Used for the design screenshots in docs/.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/Png.h"

namespace {

using engine::desktop::RgbaImage;

// Pixels between cells and also along the outer edge of the sheet.
constexpr int kGap = 8;

bool Read(const std::string& path, RgbaImage& image) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (engine::desktop::DecodePng(bytes, image, &error)) return true;
    std::fprintf(stderr, "contact_sheet: %s: %s\n", path.c_str(), error.c_str());
    return false;
}

// Each target pixel is the average of a scale x scale block, taken per channel. Source columns and
// rows that do not fill a block are dropped: 1085 pixels at scale 2 give 542. The caller must
// leave room for the shrunk image at left, top, since nothing is clipped here.
void Paste(const RgbaImage& from, int scale, RgbaImage& to, int left, int top) {
    const int w = from.width / scale, h = from.height / scale;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) sum += from.At(x * scale + dx, y * scale + dy)[c];
                // Rows follow one another with four bytes per pixel; the cast keeps the product
                // out of int range limits.
                const std::size_t at = (static_cast<std::size_t>(top + y) * to.width + (left + x)) * 4 + c;
                to.pixels[at] = static_cast<std::uint8_t>(sum / (scale * scale));
            }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet COLUMNS SCALE OUT.png IN.png...\n");
        return 2;
    }
    const int columns = std::max(1, std::atoi(argv[1])), scale = std::max(1, std::atoi(argv[2]));
    std::vector<RgbaImage> shots(static_cast<std::size_t>(argc - 4));
    for (std::size_t i = 0; i < shots.size(); ++i)
        if (!Read(argv[4 + i], shots[i])) return 1;
    // Cells as large as the largest shot; a smaller one (another phone shape) sits at its cell's top left.
    int cellW = 0, cellH = 0;
    for (const RgbaImage& shot : shots) {
        cellW = std::max(cellW, shot.width / scale);
        cellH = std::max(cellH, shot.height / scale);
    }
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    RgbaImage sheet;
    sheet.width = columns * cellW + (columns + 1) * kGap;
    sheet.height = rows * cellH + (rows + 1) * kGap;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
    for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
        sheet.pixels[i] = 24, sheet.pixels[i + 1] = 28, sheet.pixels[i + 2] = 36, sheet.pixels[i + 3] = 255;
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Paste(shots[i], scale, sheet, kGap + col * (cellW + kGap), kGap + row * (cellH + kGap));
    }
    const std::vector<std::uint8_t> png = engine::desktop::EncodePng(sheet);
    std::ofstream(argv[3], std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return 0;
}
