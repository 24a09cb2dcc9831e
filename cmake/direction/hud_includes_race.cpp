// The level HUD stands on the race: this include resolves for the HUD's library.
#include "race/RaceProgress.h"
