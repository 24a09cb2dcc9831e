#pragma once
// Layers 0..31 of scene objects and masks over them; layer names come from a small settable table.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0xFFFFFFFFu;

    static LayerMask All() { return {}; }
    static LayerMask None() { return LayerMask{0u}; }
    static LayerMask Of(int layer) { return LayerMask{InRange(layer) ? 1u << layer : 0u}; }
    bool Contains(int layer) const { return InRange(layer) && (value & (1u << layer)) != 0; }
    LayerMask operator|(LayerMask other) const { return LayerMask{value | other.value}; }
    friend bool operator==(LayerMask, LayerMask) = default;

    // Built-in names: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5; games register the rest.
    static int NameToLayer(std::string_view name);     // -1 when no layer has that name
    static const std::string& LayerToName(int layer);  // empty when the layer has no name
    // Names a layer; a name already used by another layer is refused with a warning.
    static bool RegisterLayer(int layer, std::string_view name);
    // The mask of the named layers; unknown names are left out with a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Forgets registered names and restores the built-in table; for tests.
    static void ResetNames();

    static bool InRange(int layer) { return layer >= 0 && layer < 32; }
};

}  // namespace engine
