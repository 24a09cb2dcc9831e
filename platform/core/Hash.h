#pragma once
// Names (animation parameters, states, tags, sound types) are hashed once and compared as integers.
#include <cstdint>
#include <string_view>

namespace engine {

using NameHash = std::uint32_t;

constexpr NameHash HashName(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

}  // namespace engine
