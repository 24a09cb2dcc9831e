#pragma once
// What the fuzz targets share: silence for the log lines bad input is meant to produce, and the shipped
// content files some targets start from.
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace fuzzing {

inline void SilenceLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// A file of the source tree ("resources/lab/dna.json"), empty when missing.
inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(GS_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzzing
