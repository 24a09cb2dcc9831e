/*
 * ShowConfiguredVariant takes the variants in a different order from the header's fields.
 */
#include "core/screens/MenuScript.h"

#include "core/screens/VersionVariants.h"

namespace StandardAssets {

void MenuScript::OnEnable() {
    ShowConfiguredVariant(Amur, Koala, Viper, Cat);
}

}  // namespace StandardAssets
