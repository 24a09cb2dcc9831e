// Any text as an input script: a script that parses is played over a run of frames and times.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::ScriptedInput script;
    std::string error;
    if (!script.Parse(text, &error)) return 0;
    engine::InputState state;
    for (std::int64_t frame = 0; frame < 200 && !script.finished(); ++frame) {
        state.keysDown.clear();
        script.Poll(state, frame * 37, static_cast<double>(frame) * 0.61);
    }
    return 0;
}
