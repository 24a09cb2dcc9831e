#pragma once
// Bit-for-bit equality of plain values: what a cache compares when "equal" must mean "the same result",
// with -0 and 0 told apart and a NaN equal to itself.
#include <cstring>
#include <type_traits>

namespace engine {

template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    // The representation is what is compared here (two zeros or two NaNs that differ in a bit differ).
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
