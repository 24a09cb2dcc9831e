#pragma once
// What the game-level benchmarks share: a scratch data folder, a boot through consent into the game scene,
// and a finger held on the screen that sways sideways.
#include <cstdint>
#include <string>

#include "platform/runtime/HeadlessHost.h"
#include "platform/sdk/Sdk.h"

namespace bench {

// A folder of its own under $TMPDIR (else /tmp) for one benchmark's save and events.
std::string DataFolder(const std::string& name);

// Boots the game from the boot scene, answering the consent dialog whenever it shows, and runs the first
// 600 frames so that the game scene has settled.
void BootIntoGame(engine::Engine& engine, engine::HeadlessHost& host, engine::HeadlessSdks& sdks);

// A finger pressed at the first poll and then moved along x = 360 ± amplitude · sin(frame · rate).
class SwayingFinger : public engine::InputSource {
public:
    SwayingFinger(float amplitude, float rate, float y) : amplitude_(amplitude), rate_(rate), y_(y) {}
    void Poll(engine::InputState& state, std::int64_t frame, double) override;

private:
    float amplitude_;
    float rate_;
    float y_;
    bool held_ = false;
};

}  // namespace bench
