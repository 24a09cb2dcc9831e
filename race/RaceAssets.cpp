/*
 * Loads the race's animation controllers by name, keeping each result for the rest of the process,
 * and binds the event name "Attack" to the wall strike.
 */
#include "race/RaceAssets.h"

#include <map>

#include "platform/animation/AnimationBindings.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Time.h"
#include "race/PlayerScript.h"

namespace GenoSprint {

engine::ControllerPtr RaceController(const std::string& name) {
    static std::map<std::string, engine::ControllerPtr> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    std::string error;
    engine::ControllerPtr c = engine::AnimatorController::LoadFile(
        engine::Resources::root() + "/race/anim/" + name + ".json", error);
    // A failed load is stored as well, so later calls get the same null without reading the file
    // again.
    loaded[name] = c;
    return c;
}

void RegisterRaceAnimationEvents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::AnimationEvents::Register<&AnimHandleDino::Attack>("Attack");
}

}  // namespace GenoSprint
