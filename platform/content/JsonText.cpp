/*
 * Makes JSON faults readable: a byte offset becomes a line and column, and the library's bracketed
 * tag is cut from its messages, so that CheckedDomParser can tell by the first words whether a
 * message already states its place.
 */
#include "platform/content/JsonText.h"

#include <algorithm>

namespace engine {

std::string TextPlace(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    // For "{\n  x" and offset 5 the last newline is at index 1, so the column is 5 - 1 - 1 = 3,
    // counted in bytes.
    const std::size_t column =
        lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

namespace json_text_detail {

std::string WithoutExceptionTag(const char* what) {
    std::string text(what);
    const std::size_t tagEnd = text.find("] ");
    return !text.empty() && text.front() == '[' && tagEnd != std::string::npos ? text.substr(tagEnd + 2)
                                                                               : text;
}

}  // namespace json_text_detail

}  // namespace engine
