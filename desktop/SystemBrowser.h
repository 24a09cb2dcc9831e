#pragma once
// Opens web addresses in the desktop's browser with xdg-open, started directly (fork and exec, no shell), so
// nothing in an address is ever read as a command. Only http and https addresses are passed on.
#include <string_view>

#include "platform/device/Application.h"

namespace engine::desktop {

class SystemBrowser : public BrowserOpener {
public:
    void Open(std::string_view url) override;
};

}  // namespace engine::desktop
