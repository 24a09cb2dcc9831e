/*
 * Records each impact strength as the pulse kind of the same name; a value outside the enumerators
 * records nothing.
 */
#include "platform/sdk/Haptics.h"

namespace engine {

void RecordingHaptics::Impact(HapticImpact kind) {
    switch (kind) {
        case HapticImpact::Light:
            Record(Kind::Light);
            return;
        case HapticImpact::Medium:
            Record(Kind::Medium);
            return;
        case HapticImpact::Heavy:
            Record(Kind::Heavy);
            return;
    }
}

}  // namespace engine
