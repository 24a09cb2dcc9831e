#pragma once
// Counts heap allocations of the whole benchmark program (operator new is replaced in AllocCounter.cpp),
// so a benchmark can report allocations per frame in steady state.
#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();

}  // namespace bench
