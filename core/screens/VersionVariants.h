#pragma once
// Screens with one variant per visual Version (Amur, Koala, Viper, Cat) show only the variant of
// Config::DesignSettings.version.
#include "core/Config.h"
#include "platform/object/GameObject.h"

namespace StandardAssets {

/// The variant of `version` among the four, or null for a value outside the four.
template <class T>
T* VariantOf(Version version, T& amur, T& koala, T& viper, T& cat) {
    switch (version) {
        case Version::Amur:
            return &amur;
        case Version::Koala:
            return &koala;
        case Version::Viper:
            return &viper;
        case Version::Cat:
            return &cat;
    }
    return nullptr;
}

/// Deactivates the four variant objects and activates the configured version's; another value changes
/// nothing.
inline void ShowConfiguredVariant(const engine::Ref<engine::GameObject>& amur,
                                  const engine::Ref<engine::GameObject>& koala,
                                  const engine::Ref<engine::GameObject>& viper,
                                  const engine::Ref<engine::GameObject>& cat) {
    const auto* chosen = VariantOf(Config::DesignSettings.version, amur, koala, viper, cat);
    if (chosen == nullptr) return;
    for (const engine::Ref<engine::GameObject>* variant : {&amur, &koala, &viper, &cat})
        if (*variant) (*variant)->SetActive(false);
    if (*chosen) (*chosen)->SetActive(true);
}

}  // namespace StandardAssets
