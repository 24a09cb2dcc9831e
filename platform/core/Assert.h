#pragma once
// GS_ASSERT(condition, message): a programmer's contract, checked in every build, NDEBUG or not. A broken
// contract is a fault of the calling code, so it writes one error line with the source location and the
// condition, then aborts. Bad input (a damaged save, broken content) is never a contract: it gets a log line
// and a safe outcome instead.
#include <string_view>

#include "platform/core/SourceLocation.h"

namespace engine::detail {

[[noreturn]] void AssertionFailed(const char* condition, std::string_view message, SourceLocation at);

}  // namespace engine::detail

#define GS_ASSERT(condition, message) \
    ((condition)                      \
         ? static_cast<void>(0)       \
         : ::engine::detail::AssertionFailed(#condition, (message), ::engine::SourceLocation::Current()))
