/*
 * Converts between RGBA images and PNG bytes, with zlib doing the compression. Encoding filters
 * each row, deflates all rows as one stream and wraps it in length-type-data-checksum chunks.
 * Decoding walks the chunks, joins the compressed parts, inflates them into a buffer whose size
 * follows from the header, then undoes the filters row by row, since a row may depend on the one
 * above. RGB input is widened to RGBA on the way out.
 */
#include "desktop/Png.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace engine::desktop {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Big-endian, as PNG requires: 720 goes out as 00 00 02 D0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The casts come before the shifts because a plain byte promotes to signed int, where a top byte
// of 0x80 or more would reach the sign bit.
std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, not a pointer, because the inserts below may reallocate. The checksum
    // starts here: it covers type and data but not the length.
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever neighbour is closest to a + b - c. For a=10, b=20, c=12 the estimate is 18, the
// distances are 8, 2 and 6, so b wins. Ties must go to a, then b, then c, or rows decode
// differently from how they were encoded.
int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Each row with the "sub" filter: screenshots are mostly flat colour, which this packs well.
    std::vector<std::uint8_t> raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[y * stride];
        raw.push_back(1);
        // Subtracts the same channel of the pixel to the left, wrapping modulo 256: 10 after 250
        // is stored as 16, and decoding gets 250 + 16 = 266, which is 10 again.
        for (std::size_t i = 0; i < stride; ++i)
            raw.push_back(static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
    // The worst-case size goes in as the capacity; compress2 replaces it with the size used, to
    // which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool DecodePng(const std::vector<std::uint8_t>& bytes, RgbaImage& out, std::string* error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature.data(), 8) != 0)
        return Fail(error, "not a PNG file");
    std::size_t at = 8;
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> packed;
    // 12 bytes are the smallest chunk: length, type and checksum around no data. This also keeps
    // the subtraction in the length check below from going under zero.
    while (at + 12 <= bytes.size()) {
        std::uint32_t length = GetU32(&bytes[at]);
        if (length > bytes.size() - at - 12) return Fail(error, "chunk runs past the end of the file");
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length < 13) return Fail(error, "short header");
            width = static_cast<int>(GetU32(data));
            height = static_cast<int>(GetU32(data + 4));
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0)
                return Fail(error, "only 8-bit RGB or RGBA without interlacing is read");
            channels = data[9] == 6 ? 4 : 3;
            // A size of 2^31 or more turns negative in the cast and is caught here too. The upper
            // limit keeps the raw buffer near 1 GiB at most.
            if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
                return Fail(error, "bad image size");
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The compressed stream may be split at any byte, so the parts are joined before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    if (channels == 0) return Fail(error, "no header");
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> raw((stride + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // Both directions are checked: data too long for the buffer makes uncompress fail, and data
    // too short shows in rawSize.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return Fail(error, "damaged image data");

    // The row above the first one counts as zeros.
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    // Failures before this point leave out untouched; an unknown row filter can still fail after
    // some rows are written.
    out.width = width;
    out.height = height;
    // Filling with 255 makes RGB images opaque, as their alpha bytes are not written below.
    out.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &raw[y * (stride + 1)];
        std::uint8_t filter = row[0];
        for (std::size_t i = 0; i < stride; ++i) {
            int a = i >= std::size_t(channels) ? cur[i - channels] : 0;
            int b = prev[i];
            int c = i >= std::size_t(channels) ? prev[i - channels] : 0;
            int x = row[1 + i];
            switch (filter) {
                case 0:
                    break;
                case 1:
                    x += a;
                    break;
                case 2:
                    x += b;
                    break;
                case 3:
                    // The sum is taken in int: 200 and 100 average to 150, where a byte sum would
                    // have wrapped to 44 first.
                    x += (a + b) / 2;
                    break;
                case 4:
                    x += Paeth(a, b, c);
                    break;
                default:
                    return Fail(error, "unknown row filter");
            }
            cur[i] = static_cast<std::uint8_t>(x);
        }
        for (int px = 0; px < width; ++px)
            for (int ch = 0; ch < channels; ++ch)
                out.pixels[(static_cast<std::size_t>(y) * width + px) * 4 + ch] = cur[px * channels + ch];
        std::swap(prev, cur);
    }
    return true;
}

}  // namespace engine::desktop
