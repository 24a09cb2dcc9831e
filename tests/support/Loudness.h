#pragma once
// Loudness of a WAV file as ffmpeg's EBU R128 meter reads it (Debian package ffmpeg, scripts/deps.sh test):
// integrated loudness in LUFS and the sample and true peaks in dBFS.
#include <cstdio>
#include <optional>
#include <string>

namespace LoudnessTest {

struct Reading {
    double integratedLufs = 0.0;
    double samplePeakDb = 0.0;
    double truePeakDb = 0.0;
};

// The number after `label` in the text following `section`, if any.
inline std::optional<double> NumberAfter(const std::string& text, const std::string& section,
                                         const std::string& label) {
    const std::size_t s = text.rfind(section);
    if (s == std::string::npos) return std::nullopt;
    const std::size_t at = text.find(label, s);
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::stod(text.substr(at + label.size()));
    } catch (...) {
        return std::nullopt;
    }
}

// Nothing when ffmpeg is missing or cannot read the file; *log gets what ffmpeg printed.
inline std::optional<Reading> Measure(const std::string& wavPath, std::string* log = nullptr) {
    const std::string command = "ffmpeg -hide_banner -nostats -nostdin -i '" + wavPath +
                                "' -af ebur128=peak=sample+true -f null - 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = pclose(pipe);
    if (log) *log = text;
    if (status != 0) return std::nullopt;
    const auto lufs = NumberAfter(text, "Integrated loudness:", "I:");
    const auto sample = NumberAfter(text, "Sample peak:", "Peak:");
    const auto truePeak = NumberAfter(text, "True peak:", "Peak:");
    if (!lufs || !sample || !truePeak) return std::nullopt;
    return Reading{*lufs, *sample, *truePeak};
}

}  // namespace LoudnessTest
