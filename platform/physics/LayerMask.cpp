/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and masks.
 * Lookup, registration and reset all use that table, so a newly registered name counts in later
 * GetMask calls, while masks already built keep their bits.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace engine {
namespace {

std::array<std::string, 32> BuiltInNames() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// The table is built on first use, so static initialisers elsewhere can already ask for names.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltInNames();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3
    // of the built-in table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return InRange(layer) ? Names()[static_cast<std::size_t>(layer)] : none;
}

bool LayerMask::RegisterLayer(int layer, std::string_view name) {
    if (!InRange(layer) || name.empty()) {
        Log::Warning("LayerMask: cannot name layer " + std::to_string(layer) + " '" + std::string(name) +
                     "'");
        return false;
    }
    // Giving a layer the name it already has passes; a name nobody holds replaces the layer's old
    // one.
    int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Warning("LayerMask: the name '" + std::string(name) + "' already belongs to layer " +
                     std::to_string(existing));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = None();
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning("LayerMask: unknown layer name '" + std::string(n) + "'");
        else
            mask = mask | Of(layer);
    }
    return mask;
}

void LayerMask::ResetNames() {
    Names() = BuiltInNames();
}

}  // namespace engine
