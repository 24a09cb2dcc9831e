#pragma once
// Checks of single JSON values, shared by every reader of JSON text (level templates, game content, the save
// tool): a whole number that fits its target type, and a "#rrggbb" / "#rrggbbaa" colour.
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/math/Color.h"

namespace engine {

/// The JSON value as an I: false when it is not a whole number or does not fit in I. J is any nlohmann
/// JSON type (json or ordered_json).
template <typename I, typename J>
bool JsonInteger(const J& j, I& out) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned()) {
        const auto u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    const auto s = j.template get<std::int64_t>();
    if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())))
        return false;
    out = static_cast<I>(s);
    return true;
}

/// "#rrggbb" (opaque) or "#rrggbbaa", either case.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine
