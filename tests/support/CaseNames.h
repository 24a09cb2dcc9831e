#pragma once
// Pieces for the names of parameterised cases. gtest accepts only letters, digits and '_' and wants every
// name of one suite different, so values are spelled out: 89.75 -> "89p75", -0.5 -> "minus0p5".
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace CaseNames {

// Any run of characters gtest refuses becomes one '_'; leading and trailing ones are dropped.
inline std::string Word(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (keep)
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '.')
            out += 'p';
        else if (*c == '-')
            out += "minus";
        else if (*c != '+')
            out += *c;
    }
    return out;
}

inline std::string Joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "_") + part;
    return out;
}

// "x90_y0_z45" for anything with x, y and z.
template <typename V>
std::string Xyz(const V& v) {
    return Joined({"x" + Number(v.x), "y" + Number(v.y), "z" + Number(v.z)});
}

inline std::string YesNo(bool value, std::string_view yes, std::string_view no) {
    return std::string(value ? yes : no);
}

}  // namespace CaseNames
