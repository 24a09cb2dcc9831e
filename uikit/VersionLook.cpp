/*
 * Maps a design version to its fixed set of screen colours, one record per version.
 */
#include "uikit/VersionLook.h"

#include "core/Config.h"

namespace StandardAssets {

VersionLook LookOf(Version version) {
    switch (version) {
        case Version::Koala:
            return {UIGradient::SkyColor::green, UIColors::green, UIColors::orange, UIColors::gold};
        case Version::Viper:
            return {UIGradient::SkyColor::space, UIColors::purple, UIColors::green, UIColors::pink};
        case Version::Cat:
            return {UIGradient::SkyColor::beach, UIColors::pink, UIColors::orange, UIColors::gold};
        // Also covers values without a case of their own, so a look is always returned.
        default:
            return {UIGradient::SkyColor::blue, UIColors::blue, UIColors::green, UIColors::gold};
    }
}

VersionLook CurrentLook() {
    // Read afresh on each call, so nothing cached can go stale.
    return LookOf(Config::DesignSettings.version);
}

}  // namespace StandardAssets
