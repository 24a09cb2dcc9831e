/*
 * Assigns fresh defaults into the existing state object, so the references in Values stay bound.
 */
#include "core/Values.h"

namespace StandardAssets {

void Values::ResetToDefaults() {
    state = {};
}

}  // namespace StandardAssets
