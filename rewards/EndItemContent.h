#pragma once
// The end item list as content (resources/rewards/endItems.json): one entry per carousel container after the
// second common one, in the carousel's combined order (common, then epic), behind the no-item entry. Entry k
// stands for container k + 1, which is where the lab's unlock button looks for the target; its unlock level
// is one below the container's, so the bar gives the DNA one level before the container opens for everyone.
//
//   { "endItems": [ { "itemName": "None", "unlockLevel": 0 },
//                   { "itemName": "DinoTail", "unlockLevel": 1, "showTwice": false, "isEpic": false,
//                     "spriteBack": "icons/DinoTail/grey", "spriteFront": "icons/DinoTail" }, ... ] }
//
// Bad entries are logged with the file and the entry and stand as no-item entries, so the indices the save
// and the carousel use stay in place; a missing or unreadable file leaves only the no-item entry.
#include <string_view>
#include <vector>

#include "rewards/EndItemManager.h"

namespace GenoSprint::EndItem {

inline constexpr std::string_view kEndItemsFile = "rewards/endItems";

/// The list from the file's text; `file` names it in log lines. Never empty; the no-item entry comes first.
std::vector<EndItemManager::EndItem> ParseEndItems(std::string_view text, std::string_view file);

/// The list shipped in the resource folder.
std::vector<EndItemManager::EndItem> LoadShippedEndItems();

/// A bar image by its content name: "icons/<DNA>" (the DNA's icon) or "icons/<DNA>/grey" (the same greyed,
/// the bar's empty part). Null for any other name.
std::shared_ptr<engine::Sprite> BarImage(std::string_view name);

}  // namespace GenoSprint::EndItem
