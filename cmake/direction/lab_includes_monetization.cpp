// The lab stands on monetization: this include resolves for the lab's library.
#include "monetization/AdScript.h"
