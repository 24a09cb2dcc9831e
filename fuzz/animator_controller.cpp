// Any text as an animator controller file. A controller that loads is played on an object for a few frames
// of varied length, with its parameters poked, so clips, curves, events and transitions all run.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/JsonText.h"
#include "platform/runtime/Engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    std::string error;
    if (!engine::ParseJsonText(text, document, error)) return 0;
    auto controller = engine::AnimatorController::FromJson(document, "Fuzz.json", error);
    if (!controller) return 0;
    engine::Engine engine;
    engine::GameObject& object = engine::GameObject::Create("dino");
    engine::GameObject::Create("Arm", &object.transform());
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    const float steps[] = {1.0f / 60.0f, 0.5f, 0.0f, 3.0f, 1.0f / 30.0f};
    for (std::size_t i = 0; i < controller->parameters().size() && i < 8; ++i) {
        const std::string& name = controller->parameters()[i].name;
        animator.SetTrigger(name);
        animator.SetBool(name, true);
        animator.SetFloat(name, 2.5f);
        animator.SetInteger(name, 3);
    }
    for (float dt : steps) engine.Step(dt);
    return 0;
}
