// genosprint in the browser: the page loads the module and the data folder, then calls main.
#include <cstring>

#include "web/WebHost.h"

int main(int argc, char** argv) {
    bool developmentKeys = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--dev") == 0) developmentKeys = true;
    return engine::web::StartGame(developmentKeys);
}
