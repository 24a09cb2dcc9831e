// Any text as a level template: parsing either fails with errors naming the place or gives a template,
// which is then built into objects under a fresh engine.
#include "platform/content/Template.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/content/EngineComponents.h"
#include "platform/runtime/Engine.h"

namespace {

// Drives the template parser and the object builder with one input per call. The registry tells
// the parser which components and fields exist; besides the engine's own components it holds
// Probe, whose members span the field types to be converted. A parsed template is instantiated and
// stepped for one frame, so the built objects also run. A refusal without an error message aborts,
// which the fuzzer reports as a crash.
enum class Kind { Climb, Swim };

// One field of every kind a template can set.
struct Probe : engine::Behaviour {
    bool flag = false;
    int count = 0;
    std::uint8_t small = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string label;
    engine::Vector2 size;
    engine::Vector3 offset;
    engine::Color tint;
    Kind kind = Kind::Climb;
    std::vector<float> weights;
    std::vector<int> laps;
    engine::Ref<Probe> next;
    engine::Ref<engine::GameObject> target;
    // Starts as null, so a template that leaves the field out doesn't leave an indeterminate
    // pointer.
    Probe* raw = nullptr;
};

// Built on the first call and then shared by all later inputs, since registration doesn't depend
// on the input.
const engine::ComponentRegistry& Registry() {
    static engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::RegisterEngineComponents(r);
        r.Enum<Kind>({{"Climb", Kind::Climb}, {"Swim", Kind::Swim}});
        r.Register<Probe>("Probe")
            .Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("small", &Probe::small)
            .Field("speed", &Probe::speed)
            .Field("precise", &Probe::precise)
            .Field("label", &Probe::label)
            .Field("size", &Probe::size)
            .Field("offset", &Probe::offset)
            .Field("tint", &Probe::tint)
            .Field("kind", &Probe::kind)
            .Field("weights", &Probe::weights)
            .Field("laps", &Probe::laps)
            .Field("next", &Probe::next)
            .Field("target", &Probe::target)
            .Field("raw", &Probe::raw);
        return r;
    }();
    return registry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view borrows the fuzzer's buffer, which has no terminating zero and may be empty.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    auto parsed = engine::Template::Parse(text, "Fuzz.json", Registry(), &errors);
    if (!parsed) {
        if (errors.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    // Declared after the parsed template, so it is destroyed before it on return; the next input
    // starts with another engine.
    engine::Engine engine;
    parsed->Instantiate(nullptr);
    engine.Step(1.0f / 60.0f);
    return 0;
}
