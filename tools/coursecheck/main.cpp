// coursecheck: builds every level template and checks what would break a race on it.
//   coursecheck                       checks Levels/L0 .. the last one shipped
//   coursecheck [--resources DIR] [PATH ...]
//                                     checks the courses at those resource paths ("Levels/L4") under DIR,
//                                     and course files given by their own path ("my/L4.json", any .json)
// Exit 0 when everything passes; 2 with one line per fault on standard output; 1 for a wrong command line.
#include <iostream>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/runtime/HeadlessHost.h"
#include "race/CourseCheck.h"

namespace {

constexpr int kUsageError = 1;
constexpr int kFaults = 2;

int Usage() {
    std::cerr << "usage: coursecheck [--resources DIR] [Levels/L<n> | FILE.json ...]\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--resources" && i + 1 < argc)
            engine::Resources::SetRoot(argv[++i]);
        else if (!arg.empty() && arg[0] == '-')
            return Usage();
        else
            paths.push_back(arg);
    }
    // The faults are the report; the runtime's own notes while building would only hide them.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line, std::string_view) {
        if (level == engine::LogLevel::Error) std::cerr << line << "\n";
    });
    engine::Engine engine;
    engine::HeadlessHost host(engine);
    std::vector<std::string> faults;
    if (paths.empty()) {
        GenoSprint::CheckShippedCourses(faults);
    } else {
        for (const std::string& path : paths) {
            if (path.ends_with(".json"))
                GenoSprint::CheckCourseFileAt(path, faults);
            else
                GenoSprint::CheckCourseFile(path, faults);
            host.RunFrames(1);
        }
    }
    for (const std::string& f : faults) std::cout << f << "\n";
    if (!faults.empty()) return kFaults;
    std::cout << "coursecheck: every course passes\n";
    return 0;
}
