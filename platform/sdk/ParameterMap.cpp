/*
 * Stores parameters as a list of key and value entries in insertion order, and turns values and
 * their types into text. Lookups scan the list from the front and compare keys exactly.
 */
#include "platform/sdk/ParameterMap.h"

#include <charconv>

namespace engine {

// Setting an existing key replaces its value in place, so the entry keeps its position and keys
// stay unique. Returning the map allows chained calls.
ParameterMap& ParameterMap::Set(std::string_view key, ParameterValue value) {
    for (Entry& e : entries_) {
        if (e.key == key) {
            e.value = std::move(value);
            return *this;
        }
    }
    entries_.push_back(Entry{std::string(key), std::move(value)});
    return *this;
}

// The pointer refers into the entry list, so a later Set or Remove can invalidate it.
const ParameterValue* ParameterMap::Find(std::string_view key) const {
    for (const Entry& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

bool ParameterMap::Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

std::string_view ParameterValueTypeName(ParameterValueType type) {
    switch (type) {
        case ParameterValueType::Int32:
            return "int32";
        case ParameterValueType::Float:
            return "float";
        case ParameterValueType::Bool:
            return "bool";
        case ParameterValueType::OptionalBool:
            return "optional_bool";
        case ParameterValueType::String:
            return "string";
    }
    return "unknown";
}

namespace {

std::string BoolText(bool b) {
    return b ? "True" : "False";
}

std::string FloatText(float f) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("nan");
}

}  // namespace

std::string ParameterText(const ParameterValue& value) {
    switch (static_cast<ParameterValueType>(value.index())) {
        case ParameterValueType::Int32:
            return std::to_string(std::get<std::int32_t>(value));
        case ParameterValueType::Float:
            return FloatText(std::get<float>(value));
        case ParameterValueType::Bool:
            return BoolText(std::get<bool>(value));
        case ParameterValueType::OptionalBool: {
            const auto& o = std::get<std::optional<bool>>(value);
            // An optional without a value gives the same empty text as an empty string.
            return o ? BoolText(*o) : std::string();
        }
        case ParameterValueType::String:
            return std::get<std::string>(value);
    }
    return {};
}

}  // namespace engine
