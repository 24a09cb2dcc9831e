#pragma once
// Text forms of enumerations: every member's name is also its text, as stored in content and shown in logs.
// An enumeration opts in by specialising EnumNames with a table indexed by the member's integer value.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace StandardAssets {

template <class E>
struct EnumNames;  // specialise: static constexpr std::array<std::string_view, N> names{...};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names.size();
};

/// The member's name; empty for a value outside the enumeration (content may carry any integer).
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    const auto raw = static_cast<std::underlying_type_t<E>>(value);
    if (raw < 0 || static_cast<std::size_t>(raw) >= EnumNames<E>::names.size()) return {};
    return EnumNames<E>::names[static_cast<std::size_t>(raw)];
}

/// The member with this exact (case-sensitive) name, if there is one.
template <NamedEnum E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
        if (EnumNames<E>::names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

/// The member with this integer value, if there is one.
template <NamedEnum E>
constexpr std::optional<E> TryEnumFromValue(long long value) {
    if (value < 0 || static_cast<unsigned long long>(value) >= EnumNames<E>::names.size())
        return std::nullopt;
    return static_cast<E>(value);
}

}  // namespace StandardAssets
