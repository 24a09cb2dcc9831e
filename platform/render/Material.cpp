/*
 * Keeps a material's named colours and floats in small unsorted lists that are searched from the
 * front. Setters overwrite an existing entry and append only a new name, so a name occurs at most
 * once in each list.
 */
#include "platform/render/Material.h"

#include <algorithm>

namespace engine {

// The copy has its own property lists but points to the same mainTexture. An instance of an
// instance gets the suffix twice.
std::shared_ptr<Material> Material::InstanceOf(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copy->name = original.name + " (Instance)";
    return copy;
}

void Material::SetColor(NameHash property, Color c) {
    for (ColorProperty& p : colors_)
        if (p.name == property) {
            p.value = c;
            return;
        }
    colors_.push_back({property, c});
}

Color Material::GetColor(NameHash property, Color fallback) const {
    for (const ColorProperty& p : colors_)
        if (p.name == property) return p.value;
    return fallback;
}

bool Material::HasColor(NameHash property) const {
    return std::any_of(colors_.begin(), colors_.end(),
                       [&](const ColorProperty& p) { return p.name == property; });
}

void Material::SetFloat(NameHash property, float v) {
    for (FloatProperty& p : floats_)
        if (p.name == property) {
            p.value = v;
            return;
        }
    floats_.push_back({property, v});
}

float Material::GetFloat(NameHash property, float fallback) const {
    for (const FloatProperty& p : floats_)
        if (p.name == property) return p.value;
    return fallback;
}

}  // namespace engine
