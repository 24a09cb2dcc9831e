#pragma once
// The unlock progress on a win panel, drawn with the UI kit: the item bar between the headline and the reward
// offer, and the progress's four buttons where the panel's continue button stands (which becomes its
// buttonContinue, hidden until the bar has filled).
#include <vector>

#include "rewards/EndItemManager.h"

namespace GenoSprint::EndItem {

/// Builds the progress into `winPanel` with the given end item list. Call while the scene is built, so that
/// the manager searches its target with the list in place.
EndItemManager& BuildEndItemProgress(engine::GameObject& winPanel,
                                     std::vector<EndItemManager::EndItem> items);

}  // namespace GenoSprint::EndItem
