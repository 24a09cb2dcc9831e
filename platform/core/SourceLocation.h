#pragma once
// Where a call was written: file (relative to the tree) and line. Taken as a default argument, it names the
// caller: `void Warn(std::string_view text, SourceLocation at = SourceLocation::Current());`. Built on the
// compiler's __builtin_FILE / __builtin_LINE, which every compiler of the project has (std::source_location
// is missing from some of them).
namespace engine {

struct SourceLocation {
    const char* file = "";
    int line = 0;

    static constexpr SourceLocation Current(const char* file = __builtin_FILE(),
                                            int line = __builtin_LINE()) {
        return {file, line};
    }
};

}  // namespace engine
