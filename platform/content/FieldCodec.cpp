/*
 * Holds the shared parts of template field reading: collecting errors, resolving object
 * references, reading numbers and colors, and looking up types and fields. Readers report through
 * Fail, which stores the message and returns false, so a caller can return its result directly.
 */
#include "platform/content/FieldCodec.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/JsonValue.h"

namespace engine {

bool FieldReadContext::Fail(std::string_view message) {
    std::string line = file_ + ": ";
    if (!where_.empty()) line += where_ + ": ";
    line += message;
    errors_.push_back(std::move(line));
    return false;
}

void FieldReadContext::ResolveReferences(GameObject& root) {
    for (Pending& p : references_) {
        Transform* target = root.transform().Find(p.path);
        const std::string saved = std::move(where_);
        // Fail prefixes messages with where_, so it is set to the place that held the reference
        // and restored afterwards. A failed reference does not stop the others.
        where_ = p.where;
        if (!target)
            Fail("no object at path \"" + p.path + "\" in this template");
        else if (!p.resolve(target->gameObject()))
            Fail("the object at \"" + p.path + "\" has no component of the field's type");
        where_ = saved;
    }
    references_.clear();
}

bool ReadNumbers(const Json& j, float* out, std::size_t minCount, std::size_t maxCount,
                 std::string_view expected, FieldReadContext& ctx) {
    // The upper bound keeps the writes inside out, which must have room for maxCount floats.
    // Entries past the array's size keep their old values.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return ctx.Fail(expected);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.Fail(expected);
        if (!FitsFloatingPoint<float>(j[i])) return ctx.Fail(kBeyondFloatRange);
        out[i] = j[i].get<float>();
    }
    return true;
}

bool FieldCodec<Color>::Read(const Json& j, Color& out, FieldReadContext& ctx) {
    constexpr std::string_view expected = "expected [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), out)) return ctx.Fail(expected);
        return true;
    }
    // Alpha is preset to 1, so [1, 0, 0] gives an opaque red.
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!ReadNumbers(j, c, 3, 4, expected, ctx)) return false;
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
}

const FieldBinding* ComponentTypeInfo::FindField(std::string_view field) const {
    // The returned pointer refers into the vector, so adding further fields can invalidate it.
    for (const FieldBinding& f : fields_)
        if (f.name == field) return &f;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : it->second.get();
}

}  // namespace engine
