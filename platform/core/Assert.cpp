/*
 * Hands the failed condition and its message to the log sink before aborting, since nothing runs
 * after the abort.
 */
#include "platform/core/Assert.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace engine::detail {

void AssertionFailed(const char* condition, std::string_view message, SourceLocation at) {
    Log::Error("assertion failed: " + std::string(condition) + ": " + std::string(message), at);
    std::abort();
}

}  // namespace engine::detail
