/*
 * Turns the bytes of a WAV file into a clip of interleaved floats. LoadWav reads the file and then
 * runs three steps in a fixed order: the chunk list is walked and bounds-checked, the format block
 * is validated, and the sample bytes are converted. The later steps index and divide without
 * checks of their own, so each may run only after the one before it has succeeded. The first
 * failing step fills a shared error string, and the caller then gets an empty clip.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency) {}

float AudioClip::length() const {
    // Uses samples per channel, not the total: 88200 stereo samples at 44100 Hz are 44100 per
    // channel, so 1 second. A zero frequency gives 0 instead of a division by zero.
    return frequency_ > 0 ? static_cast<float>(samplesPerChannel()) / static_cast<float>(frequency_) : 0.0f;
}

namespace {

constexpr std::size_t kMaxWavBytes = 64u << 20;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct WavFormat {
    std::uint16_t format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int blockAlign = 0;
};

struct Chunk {
    std::span<const std::uint8_t> fmt;
    std::span<const std::uint8_t> data;
};

// Finds the "fmt " and "data" chunks of a RIFF/WAVE file; the error names what is wrong.
std::optional<Chunk> FindChunks(std::span<const std::uint8_t> bytes, std::string& error) {
    // The RIFF size at offset 4 is not read; the walk below is bounded by the real byte count.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return std::nullopt;
    }
    Chunk found;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body is at most bytes.size(), so this subtraction cannot
        // wrap, while body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "the '" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) +
                    "' chunk runs past the end of the file";
            return std::nullopt;
        }
        auto chunk = bytes.subspan(body, size);
        // When a chunk occurs twice, the later one wins.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) found.fmt = chunk;
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) found.data = chunk;
        // Chunks are padded to an even length. A 5-byte chunk at offset 12 has its body at 20 and
        // the next header at 26.
        at = body + size + (size & 1u);
    }
    if (found.fmt.size() < 16) {
        error = "no format chunk";
        return std::nullopt;
    }
    // Tests the pointer, not the size, so a data chunk of zero bytes is accepted and gives a clip
    // without samples.
    if (found.data.data() == nullptr) {
        error = "no data chunk";
        return std::nullopt;
    }
    return found;
}

// Reads offsets 0 to 15 unchecked; FindChunks has already refused a shorter format chunk.
std::optional<WavFormat> ReadFormat(std::span<const std::uint8_t> fmt, std::string& error) {
    WavFormat f;
    f.format = U16(fmt.data());
    f.channels = U16(fmt.data() + 2);
    // The cap keeps the unsigned 32-bit rate inside int; a larger rate is lowered to 16777216, not
    // refused.
    f.rate = static_cast<int>(std::min<std::uint32_t>(U32(fmt.data() + 4), 1u << 24));
    f.blockAlign = U16(fmt.data() + 12);
    f.bits = U16(fmt.data() + 14);
    // The extensible layout stores the real format code in the first two bytes of its sub-format,
    // at offset 24. A chunk too short for that keeps 0xFFFE and is refused below.
    if (f.format == kFormatExtensible && fmt.size() >= 26) f.format = U16(fmt.data() + 24);
    const bool pcm16 = f.format == kFormatPcm && f.bits == 16;
    const bool float32 = f.format == kFormatFloat && f.bits == 32;
    if (!pcm16 && !float32) {
        error = "unsupported sample format " + std::to_string(f.format) + " with " + std::to_string(f.bits) +
                " bits (16-bit PCM and 32-bit float are read)";
        return std::nullopt;
    }
    // Passing this guarantees a block size above zero, which DecodeSamples divides by. For 16-bit
    // stereo it must be 2 * 16 / 8 = 4.
    if (f.channels < 1 || f.channels > 8 || f.rate < 1 || f.blockAlign != f.channels * f.bits / 8) {
        error = "inconsistent format (" + std::to_string(f.channels) + " channels, " +
                std::to_string(f.rate) + " Hz, block " + std::to_string(f.blockAlign) + ")";
        return std::nullopt;
    }
    return f;
}

std::vector<float> DecodeSamples(const WavFormat& f, std::span<const std::uint8_t> data) {
    // Integer division drops an incomplete last frame: 10 bytes with a block of 4 give 2 frames.
    const std::size_t frames = data.size() / static_cast<std::size_t>(f.blockAlign);
    const std::size_t count = frames * static_cast<std::size_t>(f.channels);
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (f.bits == 16) {
            // The signed cast restores negative values: 0x8000 becomes -32768 and so -1.0, while
            // 0x7FFF ends just under 1.0.
            samples[i] = static_cast<float>(static_cast<std::int16_t>(U16(data.data() + 2 * i))) / 32768.0f;
        } else {
            const std::uint32_t raw = U32(data.data() + 4 * i);
            float value;
            std::memcpy(&value, &raw, sizeof value);
            samples[i] = value == value ? value : 0.0f;  // a NaN would poison the mix
        }
    }
    return samples;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* errorOut) {
    const std::string name = std::filesystem::path(path).stem().string();
    std::string error;
    // Captures error by reference, so the message must be set before the call.
    auto fail = [&]() {
        Log::Error("Audio: " + path + ": " + error);
        if (errorOut) *errorOut = error;
        return std::make_shared<AudioClip>(name, std::vector<float>{}, 1, 44100);
    };
    FileSystem::ReadResult file = FileSystem::ReadAll(path, kMaxWavBytes);
    if (file.status != FileSystem::ReadStatus::Ok) {
        error = file.status == FileSystem::ReadStatus::NotFound   ? "no such file"
                : file.status == FileSystem::ReadStatus::TooLarge ? "larger than 64 MB"
                                                                  : file.error;
        return fail();
    }
    const std::optional<Chunk> chunks = FindChunks(file.bytes, error);
    if (!chunks) return fail();
    const std::optional<WavFormat> format = ReadFormat(chunks->fmt, error);
    if (!format) return fail();
    // Clears what an earlier failed load may have left in the caller's string.
    if (errorOut) errorOut->clear();
    return std::make_shared<AudioClip>(name, DecodeSamples(*format, chunks->data), format->channels,
                                       format->rate);
}

}  // namespace engine
