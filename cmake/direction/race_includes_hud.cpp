// The race is below the level HUD: it reaches the HUD through the session facade, and this include must not
// resolve for the race's library.
#include "hud/StageScript.h"
