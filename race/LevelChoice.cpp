/*
 * Builds the list of template numbers and takes the tutorials out of it.
 */
#include "race/LevelChoice.h"

#include <algorithm>

namespace GenoSprint {

std::vector<std::int32_t> NumberedList(std::int32_t first, std::int32_t count) {
    std::vector<std::int32_t> list;
    // A count of zero or less gives an empty list; first 1 with count 3 gives 1, 2, 3.
    for (std::int32_t i = 0; i < count; ++i) list.push_back(first + i);
    return list;
}

void RemoveTutorials(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& tutorials) {
    for (std::int32_t tutorial : tutorials) {
        auto it = std::find(list.begin(), list.end(), tutorial);
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace GenoSprint
