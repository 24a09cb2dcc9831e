#pragma once
// Streams stereo frames to a 16-bit PCM WAV file as they are mixed; the header's sizes are written when
// the file is closed (or the writer destroyed), so a run of any length needs no buffer of its own.
#include <cstdint>
#include <cstdio>
#include <string>

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { Close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False with a reason in *error when the file cannot be created.
    bool Open(const std::string& path, int sampleRate, std::string* error = nullptr);
    // Interleaved left, right in -1..1 (clamped).
    void Write(const float* stereo, int frames);
    // Finishes the header; false when a write failed along the way (disk full).
    bool Close();
    bool isOpen() const { return file_ != nullptr; }
    std::int64_t framesWritten() const { return frames_; }

private:
    void WriteHeader(std::uint32_t dataBytes);

    std::FILE* file_ = nullptr;
    int rate_ = 48000;
    std::int64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace engine
