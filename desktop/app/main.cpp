// genosprint: the game on the desktop, with a window, or headless with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/GameHost.h"
#include "desktop/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::desktop::ParsedOptions parsed = engine::desktop::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "genosprint: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::desktop::UsageText().c_str(), stdout);
        return 0;
    }
    return engine::desktop::RunGame(parsed.options);
}
