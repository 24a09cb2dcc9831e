#include "lab/EndItemLink.h"

#include <algorithm>

#include "core/SA.h"
#include "core/save/EndItemState.h"

namespace GenoSprint::EndItemLink {

bool HaveItem(std::string_view name) {
    const auto& owned = EndItemState::haveItems;
    return std::find(owned.begin(), owned.end(), name) != owned.end();
}

// Saved at once: an item bought with an ad must survive a crash or a kill of the app right after.
void Unlock(std::string_view name) {
    if (!HaveItem(name)) EndItemState::haveItems.emplace_back(name);
    StandardAssets::SA::Hide::Save();
}

}  // namespace GenoSprint::EndItemLink
