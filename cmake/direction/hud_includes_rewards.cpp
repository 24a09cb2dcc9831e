// The level HUD and the rewards stand side by side: neither sees the other.
#include "rewards/IconMover.h"
