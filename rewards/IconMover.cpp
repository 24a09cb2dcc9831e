#include "rewards/IconMover.h"

namespace GenoSprint {

// The icon pool and its flight are not built yet: a launch shows nothing.
void IconMover::StartMover(engine::Vector3 start, std::int32_t c, std::int32_t v) {
    static_cast<void>(start);
    static_cast<void>(c);
    static_cast<void>(v);
}

}  // namespace GenoSprint
