#include "lab/EndItemLink.h"

#include <algorithm>

#include "rewards/EndItemState.h"

namespace GenoSprint::EndItemLink {

bool HaveItem(std::string_view name) {
    const auto& owned = EndItemState::haveItems;
    return std::find(owned.begin(), owned.end(), name) != owned.end();
}

void Unlock(std::string_view name) {
    if (!HaveItem(name)) EndItemState::haveItems.emplace_back(name);
}

}  // namespace GenoSprint::EndItemLink
