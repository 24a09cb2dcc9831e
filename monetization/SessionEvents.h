#pragma once
// The body of SA::SendEvents: the level finish and first start events of the social SDK, behind the switch
// Config::Settings.logEvents.
#include <cstdint>

#include "core/SA.h"

namespace StandardAssets {

/// `level` is the number the level finish events carry; 0 stands for the level just played, as shown to the
/// player (what SA::End passes).
void SendSessionEvents(SA::EventType eventType, std::int32_t level);

}  // namespace StandardAssets
