// genosprint in the browser: the page loads the module and the data folder, then calls main with the
// options from the page's address (?dev, ?seed=N).
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "web/WebHost.h"

int main(int argc, char** argv) {
    engine::web::StartOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dev") {
            options.developmentKeys = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            std::uint32_t seed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (ec == std::errc{} && end == text.data() + text.size()) options.seed = seed;
        }
    }
    return engine::web::StartGame(options);
}
