// The lab is below the race: this include must not resolve for the lab's library.
#include "race/GameResources.h"
