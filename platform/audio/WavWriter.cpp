/*
 * Writes a header with a data size of zero, appends clamped 16-bit samples, and on closing seeks
 * back to write the header again with the real size. Open, Write and Close share the file handle,
 * the frame count and a failure flag that stays set until the next successful Open. Samples are
 * converted through a small stack buffer, so memory use does not grow with the length.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace engine {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr int kChunkFrames = 512;

// Low byte first, moving the caller's pointer on: 44100 (0xAC44) in 2 bytes becomes 44 AC. Calls
// must therefore follow the header's field order.
void Put(std::uint8_t*& at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *at++ = static_cast<std::uint8_t>(value >> (8 * i));
}

// A chunk's four-letter name (or the format's eight), without a terminating zero.
void PutTag(std::uint8_t*& at, std::string_view tag) {
    at = std::copy(tag.begin(), tag.end(), at);
}

}  // namespace

bool WavWriter::Open(const std::string& path, int sampleRate, std::string* error) {
    // Must come before the resets below: a file still open needs its own rate and frame count for
    // its final header.
    Close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    rate_ = sampleRate;
    frames_ = 0;
    failed_ = false;
    WriteHeader(0);
    return true;
}

void WavWriter::WriteHeader(std::uint32_t dataBytes) {
    std::array<std::uint8_t, 44> header{};
    std::uint8_t* at = header.data();
    PutTag(at, "RIFF");
    // Counts what follows the first 8 bytes: 44 - 8 = 36, plus the samples.
    Put(at, 36 + dataBytes, 4);
    PutTag(at, "WAVEfmt ");
    Put(at, 16, 4);
    Put(at, 1, 2);  // PCM
    Put(at, kChannels, 2);
    Put(at, static_cast<std::uint32_t>(rate_), 4);
    Put(at, static_cast<std::uint32_t>(rate_ * kChannels * kBytesPerSample), 4);
    Put(at, kChannels * kBytesPerSample, 2);
    Put(at, 8 * kBytesPerSample, 2);
    PutTag(at, "data");
    Put(at, dataBytes, 4);
    if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) failed_ = true;
}

void WavWriter::Write(const float* stereo, int frames) {
    if (!file_) return;
    std::array<std::int16_t, std::size_t{kChunkFrames} * kChannels> chunk{};
    for (int done = 0; done < frames; done += kChunkFrames) {
        const int n = std::min(kChunkFrames, frames - done);
        for (int i = 0; i < n * kChannels; ++i) {
            const float x = std::clamp(stereo[done * kChannels + i], -1.0f, 1.0f);
            // 0.5 gives 16383.5, rounded to 16384; -1 gives -32767, so both ends fit.
            const std::int16_t v = static_cast<std::int16_t>(std::lround(x * 32767.0f));
            // Little-endian on every machine the game runs on; written byte by byte it would be too.
            chunk[static_cast<std::size_t>(i)] = v;
        }
        const std::size_t count = static_cast<std::size_t>(n) * kChannels;
        if (std::fwrite(chunk.data(), sizeof(std::int16_t), count, file_) != count) failed_ = true;
    }
    frames_ += frames;
}

bool WavWriter::Close() {
    if (!file_) return !failed_;
    const std::int64_t bytes = frames_ * kChannels * kBytesPerSample;
    // Leaves room for the 36 that WriteHeader adds, so the sum cannot wrap.
    const auto capped = static_cast<std::uint32_t>(
        std::min<std::int64_t>(bytes, std::numeric_limits<std::uint32_t>::max() - 36));
    if (std::fseek(file_, 0, SEEK_SET) == 0)
        WriteHeader(capped);
    else
        failed_ = true;
    // Closing flushes buffered data, so a full disk may show only here.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace engine
