// genosprint: the game on the desktop, with a window, or headless with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/GameHost.h"
#include "desktop/Options.h"
#include "platform/core/LogFile.h"
#include "platform/device/Application.h"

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
    engine::desktop::Options& options = parsed.options;
    // The course designer's runs keep their save apart from the player's.
    if (!options.course.empty() && options.dataDir.empty())
        options.dataDir = engine::Application::DefaultPersistentDataPath() + "/course-designer";
    engine::LogFile log;
    log.Open(options.dataDir.empty() ? engine::Application::DefaultPersistentDataPath() : options.dataDir,
             options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    return engine::desktop::RunGame(options);
}
