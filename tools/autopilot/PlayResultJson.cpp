// A play's result as one line of JSON, as autoplay's workers hand them to the parent.
#include <nlohmann/json.hpp>

#include "tools/autopilot/Autopilot.h"

namespace Autopilot {

// The dump has no indentation and escapes line breaks inside strings, so the result stays on one
// line. The play's script is not part of it.
std::string ToJsonLine(const PlayResult& r) {
    nlohmann::json j{{"level", r.level},
                     {"policy", r.policy},
                     {"build", r.build},
                     {"finished", r.finished},
                     {"reloaded", r.reloaded},
                     {"time", r.time},
                     {"place", r.place},
                     {"rivals", {r.rivals[0], r.rivals[1]}},
                     {"frames", {r.frame, r.rivalFrames[0], r.rivalFrames[1]}},
                     {"wallStop", r.longestWallStop},
                     {"stuck", r.stuck}};
    return j.dump();
}

// Fields are filled one by one, so after a false return `r` may be half overwritten. `script`
// keeps what it held before.
bool FromJsonLine(const std::string& line, PlayResult& r) {
    // With exceptions switched off, broken text comes back as a discarded value, tested on the
    // next line.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    // A missing key or a value of the wrong type throws here, and both end in a false return.
    try {
        r.level = j.at("level");
        r.policy = j.at("policy");
        r.build = j.at("build").get<std::vector<std::string>>();
        r.finished = j.at("finished");
        r.reloaded = j.at("reloaded");
        r.time = j.at("time");
        r.place = j.at("place");
        r.rivals[0] = j.at("rivals").at(0);
        r.rivals[1] = j.at("rivals").at(1);
        r.frame = j.at("frames").at(0);
        r.rivalFrames[0] = j.at("frames").at(1);
        r.rivalFrames[1] = j.at("frames").at(2);
        r.longestWallStop = j.at("wallStop");
        r.stuck = j.at("stuck");
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

}  // namespace Autopilot
