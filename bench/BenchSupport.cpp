/*
 * Sets up game benchmarks: a scratch path, a boot that answers dialogs between frames, and
 * scripted touch input.
 */
#include "bench/BenchSupport.h"

#include <cmath>
#include <cstdlib>

#include "app/GameStartup.h"

namespace bench {

std::string DataFolder(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/" + name;
}

void BootIntoGame(engine::Engine& engine, engine::HeadlessHost& host, engine::HeadlessSdks& sdks) {
    GenoSprint::StartGame(engine, sdks, {});
    for (int i = 0; i < 600; ++i) {
        host.RunFrames(1);
        if (!sdks.dialog.shown().empty()) sdks.dialog.Answer(engine::DialogAnswer::Positive);
    }
}

void SwayingFinger::Poll(engine::InputState& state, std::int64_t frame, double) {
    // The sway is centred on x = 360: an amplitude of 200 moves the finger between 160 and 560. It
    // is never released.
    const engine::Vector2 at{360.0f + amplitude_ * std::sin(static_cast<float>(frame) * rate_), y_};
    if (!held_) {
        state.Press(at);
        held_ = true;
    } else {
        state.Move(at);
    }
}

}  // namespace bench
