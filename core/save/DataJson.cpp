/*
 * Converts the save record to an ordered JSON object and back. DataToJson writes member by member
 * and leaves the optional dictionaries to EntriesToJson. DataFromJson walks the keys of the input,
 * in whatever order they come, and ReadMember passes each value to the reader for its type. A
 * reader that fails returns false with a short reason that leaves out the member's name;
 * DataFromJson puts the name in front.
 */
#include "core/save/DataJson.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/content/JsonValue.h"

namespace StandardAssets {

namespace {

using json = nlohmann::ordered_json;
using nlohmann::ordered_json;

// Visits whichever alternative the entry holds. The empty alternative, monostate, becomes null,
// and EntriesFromJson turns null back into monostate.
ordered_json EntryToJson(const DictionaryValue& value) {
    return std::visit(
        [](const auto& v) -> ordered_json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

// A repeated key keeps its first place and takes its last value. The ordered object looks keys up one by
// one, which is quadratic in their number; the pairs are placed directly instead, with a hash index.
ordered_json EntriesToJson(const std::optional<DictionaryEntries>& entries) {
    // An absent dictionary is written as null and an empty one as an empty object, so the two stay
    // distinct when read back.
    if (!entries) return nullptr;
    ordered_json object = ordered_json::object();
    auto& pairs = static_cast<ordered_json::object_t::Container&>(object.get_ref<ordered_json::object_t&>());
    pairs.reserve(entries->size());
    std::unordered_map<std::string_view, std::size_t> placeOf;
    placeOf.reserve(entries->size());
    // The index holds views of the keys in `entries`, which does not change during the loop, and
    // positions rather than pointers into `pairs`. For a=1, b=2, a=3 the third entry finds place 0
    // and overwrites it, which gives a=3, b=2.
    for (const auto& [key, value] : *entries) {
        const auto [at, isNew] = placeOf.try_emplace(key, pairs.size());
        if (isNew)
            pairs.emplace_back(key, EntryToJson(value));
        else
            pairs[at->second].second = EntryToJson(value);
    }
    return object;
}

bool EntriesFromJson(const json& value, std::optional<DictionaryEntries>& out, std::string& error) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_object()) {
        error = "must be null or an object";
        return false;
    }
    // Entries are appended as they are read, so after a bad entry `out` still holds the ones
    // before it. DataFromJson drops the whole record in that case.
    out.emplace();
    for (const auto& [key, entry] : value.items()) {
        if (entry.is_boolean()) {
            out->emplace_back(key, entry.get<bool>());
        } else if (entry.is_number_integer()) {
            out->emplace_back(key, entry.get<std::int64_t>());
        } else if (entry.is_string()) {
            out->emplace_back(key, entry.get<std::string>());
        } else if (entry.is_null()) {
            out->emplace_back(key, std::monostate{});
        } else {
            // Floating-point numbers end here as well, even 1.0, and so do nested arrays and
            // objects.
            error = "entry '" + key + "' must be a boolean, an integer, a string or null";
            return false;
        }
    }
    return true;
}

bool ReadInt(const json& value, std::int32_t& out, std::string& error) {
    // 1.0 counts as floating point and fails here, while 3000000000 is an integer and fails the
    // range test below.
    if (!value.is_number_integer()) {
        error = "must be an integer";
        return false;
    }
    if (!engine::JsonInteger(value, out)) {
        error = "is out of the 32-bit range";
        return false;
    }
    return true;
}

bool ReadBool(const json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) {
        error = "must be true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadItems(const json& value, std::vector<std::string>& out, std::string& error) {
    if (!value.is_array()) {
        error = "must be an array of strings";
        return false;
    }
    out.clear();
    for (const json& item : value) {
        if (!item.is_string()) {
            error = "must be an array of strings";
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

// The names must match the ones DataToJson writes. A member added only there would be written and
// then refused as unknown when read back.
bool ReadMember(const std::string& key, const json& value, Data& data, std::string& error) {
    if (key == "privacyPolicyAccepted") return ReadBool(value, data.privacyPolicyAccepted, error);
    if (key == "currentLevel") return ReadInt(value, data.currentLevel, error);
    if (key == "allLevels") return ReadInt(value, data.allLevels, error);
    if (key == "money") return ReadInt(value, data.money, error);
    if (key == "skins") return EntriesFromJson(value, data.skins, error);
    if (key == "select") return EntriesFromJson(value, data.select, error);
    if (key == "watch") return EntriesFromJson(value, data.watch, error);
    if (key == "soundOn") return ReadBool(value, data.soundOn, error);
    if (key == "hapticOn") return ReadBool(value, data.hapticOn, error);
    if (key == "haveItems") return ReadItems(value, data.haveItems, error);
    if (key == "saveNextID") return ReadInt(value, data.saveNextID, error);
    if (key == "savePreID") return ReadInt(value, data.savePreID, error);
    if (key == "counter") return ReadInt(value, data.counter, error);
    if (key == "firstStart") return ReadBool(value, data.firstStart, error);
    error = "is not a member of the save record";
    return false;
}

}  // namespace

ordered_json DataToJson(const Data& data) {
    // The ordered object appends new keys, so the order of these assignments is the order of the
    // output.
    ordered_json out = ordered_json::object();
    out["privacyPolicyAccepted"] = data.privacyPolicyAccepted;
    out["currentLevel"] = data.currentLevel;
    out["allLevels"] = data.allLevels;
    out["money"] = data.money;
    out["skins"] = EntriesToJson(data.skins);
    out["select"] = EntriesToJson(data.select);
    out["watch"] = EntriesToJson(data.watch);
    out["soundOn"] = data.soundOn;
    out["hapticOn"] = data.hapticOn;
    out["haveItems"] = data.haveItems;
    out["saveNextID"] = data.saveNextID;
    out["savePreID"] = data.savePreID;
    out["counter"] = data.counter;
    out["firstStart"] = data.firstStart;
    return out;
}

bool DataFromJson(const json& value, Data& data, std::string& error) {
    if (!value.is_object()) {
        error = "the record must be a JSON object";
        return false;
    }
    // Reading into a fresh record leaves the caller's `data` untouched on failure, and a missing
    // key takes the default rather than the caller's old value.
    Data read;
    for (const auto& [key, member] : value.items()) {
        std::string why;
        if (!ReadMember(key, member, read, why)) {
            error.assign("'").append(key).append("' ").append(why);
            return false;
        }
    }
    data = std::move(read);
    return true;
}

}  // namespace StandardAssets
