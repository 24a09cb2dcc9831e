#pragma once
// The rules both level loaders share for turning a level number into a template of their list.
#include <cstdint>
#include <string>
#include <vector>

namespace GenoSprint {

/// n mod entries, kept inside 0 .. entries - 1 also for a negative n (more tutorial templates than levels
/// played); 0 for an empty list.
constexpr std::int32_t WrapIndex(std::int32_t n, std::int32_t entries) {
    return entries <= 0 ? 0 : ((n % entries) + entries) % entries;
}

/// Template numbers first .. first + count - 1.
std::vector<std::int32_t> NumberedList(std::int32_t first, std::int32_t count);

/// Removes each tutorial template from the list, by value, first occurrence.
void RemoveTutorials(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& tutorials);

}  // namespace GenoSprint
