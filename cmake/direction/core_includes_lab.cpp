// The session core is below the lab: this include must not resolve for the core's library.
#include "lab/DNA.h"
