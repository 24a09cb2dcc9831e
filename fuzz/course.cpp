// Any text as a race course file: parsing either fails with errors naming the place or gives a course,
// which is then built into the level's tracks, walls, mines and podium under a fresh engine.
#include "race/Course.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/runtime/Engine.h"
#include "race/CourseBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    const auto course = GenoSprint::ParseCourse(text, "Levels/Fuzz.json", errors);
    if (!course) {
        if (errors.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    engine::Engine engine;
    engine.BeginBuild();
    GenoSprint::BuildCourse(*course);
    engine.EndBuild();
    engine.Step(1.0f / 60.0f);
    return 0;
}
