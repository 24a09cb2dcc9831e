#pragma once
// The payload of analytics events: string keys in the order they were added, each with a typed value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class ParameterValueType { Int32, Float, Bool, OptionalBool, String };

using ParameterValue = std::variant<std::int32_t, float, bool, std::optional<bool>, std::string>;

class ParameterMap {
public:
    struct Entry {
        std::string key;
        ParameterValue value;
        ParameterValueType type() const { return static_cast<ParameterValueType>(value.index()); }
    };

    ParameterMap() = default;

    // Sets the value of `key`: a new key goes to the end, an existing one keeps its place and takes the
    // new value (and type).
    ParameterMap& Set(std::string_view key, ParameterValue value);
    ParameterMap& Set(std::string_view key, std::int32_t value) { return Set(key, ParameterValue{value}); }
    ParameterMap& Set(std::string_view key, float value) { return Set(key, ParameterValue{value}); }
    ParameterMap& Set(std::string_view key, bool value) { return Set(key, ParameterValue{value}); }
    ParameterMap& Set(std::string_view key, std::optional<bool> value) {
        return Set(key, ParameterValue{value});
    }
    ParameterMap& Set(std::string_view key, std::string value) {
        return Set(key, ParameterValue{std::move(value)});
    }
    // Without these a string literal would become a bool and a double would be ambiguous.
    ParameterMap& Set(std::string_view key, const char* value) { return Set(key, std::string(value)); }
    ParameterMap& Set(std::string_view key, double value) { return Set(key, static_cast<float>(value)); }

    const ParameterValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const ParameterMap& a, const ParameterMap& b);

private:
    std::vector<Entry> entries_;
};

inline bool operator==(const ParameterMap::Entry& a, const ParameterMap::Entry& b) {
    return a.key == b.key && a.value == b.value;
}
inline bool operator==(const ParameterMap& a, const ParameterMap& b) {
    return a.entries_ == b.entries_;
}

// "int32", "float", "bool", "optional_bool", "string": the type names of the event file.
std::string_view ParameterValueTypeName(ParameterValueType type);

// The value as text: integers in decimal, floats in their shortest exact form, bools as "True" / "False",
// an optional bool without a value as the empty text, strings as they are.
std::string ParameterText(const ParameterValue& value);

}  // namespace engine
