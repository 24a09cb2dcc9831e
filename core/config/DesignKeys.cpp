/*
 * Parses design choices given as text and writes them into the shared
 * config_storage::designSettings. Single keys and lists both end in Apply, which splits a pair,
 * picks the member by key and lets Assign parse the enum name. The same path serves checking and
 * writing, told apart by the write flag.
 */
#include "core/config/DesignKeys.h"

#include "core/Config.h"

namespace StandardAssets {

namespace {

template <NamedEnum E>
bool Assign(E& key, std::string_view value, std::string* error) {
    // The match is case-sensitive, and a failed parse leaves the key as it was.
    const std::optional<E> parsed = TryParseEnum<E>(value);
    if (!parsed) {
        if (error) *error = "unknown value '" + std::string(value) + "'";
        return false;
    }
    key = *parsed;
    return true;
}

// One key=value pair; writes it only when `write` is set.
bool Apply(std::string_view pair, bool write, std::string* error) {
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) {
        if (error) *error = "expected key=value, got '" + std::string(pair) + "'";
        return false;
    }
    const std::string_view key = pair.substr(0, eq), value = pair.substr(eq + 1);
    // A check assigns into this throwaway copy, so it accepts exactly what a write would accept.
    DesignSettingsSection scratch = config_storage::designSettings;
    DesignSettingsSection& target = write ? config_storage::designSettings : scratch;
    if (key == "version") return Assign(target.version, value, error);
    if (key == "uiColorDesign") return Assign(target.uiColorDesign, value, error);
    if (key == "uiShapeDesign") return Assign(target.uiShapeDesign, value, error);
    if (key == "uiOutline") return Assign(target.uiOutline, value, error);
    if (key == "uiFont") return Assign(target.uiFont, value, error);
    if (key == "uiEndPanelDesign") return Assign(target.uiEndPanelDesign, value, error);
    if (key == "stagePointDesign") return Assign(target.stagePointDesign, value, error);
    if (error) *error = "unknown design key '" + std::string(key) + "'";
    return false;
}

bool ForEachPair(std::string_view list, bool write, std::string* error) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        // For the last pair comma is npos, so substr takes the rest. "a=b," ends cleanly, but
        // "a=b,,c=d" hands Apply an empty pair and fails.
        if (!Apply(list.substr(0, comma), write, error)) return false;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

bool SetDesignKey(std::string_view key, std::string_view value, std::string* error) {
    return Apply(std::string(key) + "=" + std::string(value), true, error);
}

bool SetDesignKeys(std::string_view list, std::string* error) {
    // The whole list is checked first, so a bad third pair leaves the first two unset.
    return IsDesignKeyList(list, error) && ForEachPair(list, true, error);
}

bool IsDesignKeyList(std::string_view list, std::string* error) {
    if (list.empty()) {
        if (error) *error = "no design keys given";
        return false;
    }
    return ForEachPair(list, false, error);
}

}  // namespace StandardAssets
