/*
 * Compares a byte range with the extent of each section. ConfigOverride asks this before it casts
 * const away, so a section missing from the chain has its keys refused.
 */
#include "core/Config.h"

#include <cstdint>

namespace StandardAssets {

namespace {

template <class Section>
bool Inside(const Section& section, std::uintptr_t begin, std::uintptr_t end) {
    const auto first = reinterpret_cast<std::uintptr_t>(&section);
    // The end is one past the last byte, hence the equality; a range crossing a section's edge
    // fails.
    return begin >= first && end <= first + sizeof(Section);
}

}  // namespace

bool Config::HoldsKey(const void* address, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(address);
    const auto end = begin + size;
    return Inside(Settings, begin, end) || Inside(GameSettings, begin, end) ||
           Inside(DesignVersion, begin, end) || Inside(DesignSettings, begin, end) ||
           Inside(AnimationSettings, begin, end) || Inside(LightSettings, begin, end) ||
           Inside(QualitySettings, begin, end) || Inside(MarketingSettings, begin, end) ||
           Inside(Developer, begin, end);
}

}  // namespace StandardAssets
