/*
 * Hands an accepted web address to xdg-open from a grandchild process and returns without learning
 * whether the browser started.
 */
#include "desktop/SystemBrowser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/core/Log.h"

namespace engine::desktop {

void SystemBrowser::Open(std::string_view url) {
    if (!IsSafeWebAddress(url)) {
        Log::Warning("Browser: refused to open '" + std::string(url.substr(0, 200)) +
                     "' (not a plain web address)");
        return;
    }
    std::string address(url);
    Log::Info("Browser: opening " + address);
    // Started twice removed, so the browser never lingers as our child.
    pid_t child = fork();
    if (child < 0) {
        Log::Warning("Browser: cannot start xdg-open");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", address.c_str(), static_cast<char*>(nullptr));
            // Reached only if exec fails. _exit skips the exit handlers and stdio buffers copied
            // from the game, which must not run twice.
            _exit(127);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

}  // namespace engine::desktop
