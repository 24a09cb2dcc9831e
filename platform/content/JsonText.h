#pragma once
// The one way our readers turn JSON text into a document: every fault of the parser (bad syntax, a number
// beyond a double's range, ill-formed UTF-8) comes back as a message naming the line and column, never as
// an exception.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// "line 3, column 12": where the byte at `offset` of `text` stands (both 1-based).
std::string TextPlace(std::string_view text, std::size_t offset);

namespace json_text_detail {

// "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ...".
std::string WithoutExceptionTag(const char* what);

// Builds the document as the library's own reader does, but keeps the first fault instead of throwing.
template <typename J>
class CheckedDomParser : public nlohmann::detail::json_sax_dom_parser<J> {
public:
    CheckedDomParser(J& document, std::string_view text, std::string& error)
        : nlohmann::detail::json_sax_dom_parser<J>(document, false), text_(text), error_(error) {}

    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& fault) {
        const std::string message = WithoutExceptionTag(fault.what());
        // The parser's own syntax messages already carry their place; the others (number overflow) do not.
        error_ = message.rfind("parse error at", 0) == 0
                     ? message
                     : "parse error at " + TextPlace(text_, position) + ": " + message;
        return false;
    }

private:
    std::string_view text_;
    std::string& error_;
};

}  // namespace json_text_detail

// Parses `text` into `out`. On a fault `out` is null, `error` says what and where, and false is returned.
template <typename J>
bool ParseJsonText(std::string_view text, J& out, std::string& error) {
    out = J();
    error.clear();
    json_text_detail::CheckedDomParser<J> reader(out, text, error);
    if (J::sax_parse(text, &reader) && error.empty()) return true;
    if (error.empty()) error = "parse error: not a JSON document";
    out = J();
    return false;
}

}  // namespace engine
