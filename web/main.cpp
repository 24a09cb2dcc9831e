// genosprint in the browser: the page loads the module and the data folder, then calls main with the
// options from the page's address (?dev, ?seed=N, ?steps=N).
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "web/WebHost.h"

namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number n{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    engine::web::StartOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dev") {
            options.developmentKeys = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            options.seed = Parse<std::uint32_t>(argv[++i]);
        } else if (arg == "--steps" && i + 1 < argc) {
            options.stepsPerFrame = Parse<int>(argv[++i]).value_or(0);
        }
    }
    return engine::web::StartGame(options);
}
