/*
 * Turns four JSON texts into one LabContent, checking values before they are stored.
 * LoadLabContent fetches the texts in a fixed order and hands them to the parsers, which share the
 * small Read helpers. Those helpers return false and fill an error string; a parser logs that
 * string with the entry's position and goes on with the next entry. The DNA kinds come first
 * because the container and rival parsers look them up through Find. At the end LoadLabContent
 * fills in start stats and a skin page if the files gave none.
 */
#include "lab/LabContent.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/JsonText.h"
#include "platform/content/JsonValue.h"
#include "platform/core/Log.h"

namespace GenoSprint {
namespace {

using Json = nlohmann::ordered_json;

void Bad(std::string_view file, const std::string& where, const std::string& what) {
    engine::Log::Error(std::string("Lab content ") + std::string(file) + ": " + where + ": " + what);
}

// Positions count from 0, so the third entry of "dna" is reported as dna[2].
std::string Where(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

bool ReadDocument(std::string_view text, std::string_view file, Json& doc) {
    std::string error;
    if (!engine::ParseJsonText(text, doc, error)) {
        Bad(file, "file", error);
        return false;
    }
    if (!doc.is_object()) {
        Bad(file, "file", "not a JSON object");
        return false;
    }
    return true;
}

// The values the game can use for each kind of number; anything else is refused, not wrapped.
struct IntRange {
    std::int32_t min;
    std::int32_t max;
};
constexpr IntRange kLevelRange{0, 9999};
constexpr IntRange kStatBonusRange{-1000, 1000};
constexpr IntRange kStartStatRange{0, 1000};
constexpr IntRange kYawRange{-360, 360};

// A whole number within the range into out; otherwise an error naming the field, the value and the range.
bool ReadRangedInt(const Json& value, const std::string& field, IntRange range, std::int32_t& out,
                   std::string& error) {
    // A number held as floating point is refused here, even if its fraction is zero.
    if (!value.is_number_integer()) {
        error = "'" + field + "' is not a whole number";
        return false;
    }
    std::int64_t wide = 0;
    // The value is compared as 64 bits, so the narrowing cast below cannot change it: 4294967297
    // is refused instead of turning into 1.
    if (!engine::JsonInteger(value, wide) || wide < range.min || wide > range.max) {
        error = "'" + field + "' is " + value.dump() + ", outside " + std::to_string(range.min) + " to " +
                std::to_string(range.max);
        return false;
    }
    out = static_cast<std::int32_t>(wide);
    return true;
}

template <typename E>
bool ReadEnum(const Json& entry, const char* key, E& out, std::string& error) {
    // The key is required, and out is written only after the name was recognised, so a failure
    // leaves the caller's default.
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
        error = std::string("'") + key + "' missing or not a name";
        return false;
    }
    auto parsed = TryParseEnum<E>(it->template get<std::string>());
    if (!parsed) {
        error = std::string("'") + key + "' has unknown value \"" + it->template get<std::string>() + "\"";
        return false;
    }
    out = *parsed;
    return true;
}

bool ReadInt(const Json& entry, const char* key, IntRange range, std::int32_t& out, std::string& error,
             bool required = true) {
    auto it = entry.find(key);
    if (it == entry.end()) {
        if (required) error = std::string("'") + key + "' missing";
        // A missing optional key counts as success and leaves out alone. That is how
        // DnaKind::rotate keeps its 310 when the file doesn't give it.
        return !required;
    }
    return ReadRangedInt(*it, key, range, out, error);
}

bool ReadBool(const Json& entry, const char* key, bool& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_boolean()) {
        error = std::string("'") + key + "' is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadColor(const Json& entry, const char* key, engine::Color& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string() || !engine::ParseHexColor(it->get<std::string>(), out)) {
        error = std::string("'") + key + "' is not a colour like \"#RRGGBB\"";
        return false;
    }
    return true;
}

// {"Strength": 20, "Run": -5}: one entry per named stat, in the order written.
bool ReadStats(const Json& entry, const char* key, IntRange range, StatList& out, std::string& error) {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_object()) {
        error = std::string("'") + key + "' is not an object of stat values";
        return false;
    }
    // The list is replaced only once the value is known to be an object. A bad stat further on
    // ends the reading but leaves the stats before it in out, which ReadFullStats makes use of.
    out.clear();
    for (const auto& [name, value] : it->items()) {
        auto type = TryParseEnum<StatType>(name);
        if (!type) {
            error = std::string("'") + key + "' has unknown stat \"" + name + "\"";
            return false;
        }
        std::int32_t read = 0;
        if (!ReadRangedInt(value, std::string(key) + "." + name, range, read, error)) return false;
        out.push_back({*type, read});
    }
    return true;
}

// A full stat list: every type present (missing ones read as the base value of the type).
StatList ReadFullStats(const Json& doc, const char* key, std::string_view file) {
    StatList partial;
    std::string error;
    // An error is logged but does not stop the fill. With {"Strength": 50, "Run": 2000} the second
    // value is over 1000, so Strength stays 50 and Run gets its base value of 20.
    if (!ReadStats(doc, key, kStartStatRange, partial, error)) Bad(file, key, error);
    StatList full;
    for (int t = 0; t < kStatTypeCount; ++t) {
        const auto type = static_cast<StatType>(t);
        std::int32_t value = type == StatType::Strength ? 30 : 20;
        // The result is in enum order whatever the order in the file, with exactly one entry per
        // type.
        for (const Stats& s : partial)
            if (s.type == type) value = s.value;
        full.push_back({type, value});
    }
    return full;
}

const Json* ReadArray(const Json& doc, const char* key, std::string_view file) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) {
        Bad(file, key, "missing or not a list");
        return nullptr;
    }
    // The pointer leads into doc, so it may be used only while doc lives and is not changed.
    return &*it;
}

bool ReadContainerList(const Json& doc, const char* key, std::string_view file, const LabContent& content,
                       std::vector<ContainerEntry>& out, std::vector<DNA>& seen) {
    const Json* list = ReadArray(doc, key, file);
    if (!list) return false;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        ContainerEntry c;
        std::string error;
        // An empty error string is what marks an entry as good. The readers run left to right and
        // stop at the first failure, so the checks inside the branch see only values that were
        // read.
        if (!e.is_object())
            error = "not an object";
        else if (ReadEnum(e, "dna", c.dna, error) &&
                 ReadInt(e, "levelUnlock", kLevelRange, c.levelUnlock, error)) {
            if (!content.Find(c.dna))
                error = "DNA \"" + std::string(ToString(c.dna)) + "\" has no kind in the DNA file";
            else if (std::find(seen.begin(), seen.end(), c.dna) != seen.end())
                error = "DNA \"" + std::string(ToString(c.dna)) + "\" is offered twice";
        }
        if (!error.empty()) {
            Bad(file, Where(key, i), error);
            continue;
        }
        // Only accepted entries are remembered, so a refused one does not block a correct entry
        // for the same DNA later. The caller passes the same list for both container kinds, which
        // makes a DNA unique across the two.
        seen.push_back(c.dna);
        out.push_back(c);
    }
    return true;
}

}  // namespace

const DnaKind* LabContent::Find(DNA d) const {
    // The result points into dnas and becomes invalid when that vector grows or is cleared.
    for (const DnaKind& k : dnas)
        if (k.dna == d) return &k;
    return nullptr;
}

bool ParseLabDna(std::string_view text, std::string_view file, LabContent& out) {
    Json doc;
    if (!ReadDocument(text, file, doc)) return false;
    // Both stat lists are filled before the "dna" list is looked at, so they are complete even
    // when this function returns false for a missing list. The defaults in LoadLabContent build on
    // this.
    out.startStats = ReadFullStats(doc, "startStats", file);
    out.rivalStartStats = ReadFullStats(doc, "rivalStartStats", file);
    const Json* list = ReadArray(doc, "dna", file);
    if (!list) return false;
    out.dnas.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        DnaKind k;
        std::string error;
        if (!e.is_object())
            error = "not an object";
        else if (ReadEnum(e, "dna", k.dna, error) && ReadEnum(e, "bodyType", k.bodyType, error) &&
                 ReadInt(e, "rotate", kYawRange, k.rotate, error, false) &&
                 ReadStats(e, "stats", kStatBonusRange, k.stats, error) &&
                 ReadColor(e, "liquid", k.liquid, error) && ReadBool(e, "bodyScale", k.bodyScale, error) &&
                 ReadBool(e, "transition", k.transition, error)) {
            // None is also the value of an unset DnaKind, so it cannot serve as a kind. Find
            // searches the kinds accepted so far from this file; of two good entries with the same
            // DNA the first stays.
            if (k.dna == DNA::None)
                error = "\"None\" is no DNA kind";
            else if (out.Find(k.dna))
                error = "DNA \"" + std::string(ToString(k.dna)) + "\" is listed twice";
            auto icon = e.find("icon");
            // The icon is optional: if it is absent or not text, the name stays empty and the
            // entry is still accepted.
            if (icon != e.end() && icon->is_string()) k.icon = icon->get<std::string>();
        }
        if (!error.empty()) {
            Bad(file, Where("dna", i), error);
            continue;
        }
        out.dnas.push_back(std::move(k));
    }
    return true;
}

bool ParseLabContainers(std::string_view text, std::string_view file, LabContent& out) {
    Json doc;
    if (!ReadDocument(text, file, doc)) return false;
    out.common.clear();
    out.epic.clear();
    std::vector<DNA> seen;
    // The two results are kept in variables so that the epic list is read even when the common one
    // is unusable; joining the calls with && would skip it. Because common is read first, a DNA in
    // both lists stays in common and is refused in epic.
    const bool common = ReadContainerList(doc, "common", file, out, out.common, seen);
    const bool epic = ReadContainerList(doc, "epic", file, out, out.epic, seen);
    return common && epic;
}

bool ParseLabRivals(std::string_view text, std::string_view file, LabContent& out) {
    Json doc;
    if (!ReadDocument(text, file, doc)) return false;
    const Json* list = ReadArray(doc, "bodys", file);
    if (!list) return false;
    out.rivals.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        ValuesScript::Body body;
        std::string error;
        // ReadEnum fills error when it fails, so an empty error here means the entry was not an
        // object.
        if (!e.is_object() || !ReadEnum(e, "bodyType", body.bodyType, error)) {
            Bad(file, Where("bodys", i), error.empty() ? "not an object" : error);
            continue;
        }
        auto dnas = e.find("dnas");
        if (dnas == e.end() || !dnas->is_array()) {
            Bad(file, Where("bodys", i), "'dnas' missing or not a list");
            continue;
        }
        for (std::size_t j = 0; j < dnas->size(); ++j) {
            const Json& d = (*dnas)[j];
            ValuesScript::DNAClass c;
            std::string dnaError;
            if (!d.is_object())
                dnaError = "not an object";
            else if (ReadEnum(d, "dna", c.dna, dnaError) &&
                     ReadInt(d, "level", kLevelRange, c.level, dnaError, false)) {
                // A part belongs to one body slot, given by its kind. A DNA whose kind says Head
                // is refused under a body of another slot.
                const DnaKind* kind = out.Find(c.dna);
                if (!kind)
                    dnaError = "DNA \"" + std::string(ToString(c.dna)) + "\" has no kind in the DNA file";
                else if (kind->bodyType != body.bodyType)
                    dnaError = "DNA \"" + std::string(ToString(c.dna)) + "\" grows in slot " +
                               std::string(ToString(kind->bodyType)) + ", not " +
                               std::string(ToString(body.bodyType));
            }
            if (!dnaError.empty()) {
                Bad(file, Where("bodys", i) + "." + Where("dnas", j), dnaError);
                continue;
            }
            body.dnas.push_back(c);
        }
        // A bad DNA drops only itself, while a bad slot or a missing "dnas" list drops the whole
        // body. A body whose DNAs were all refused is still added, with an empty list, so users of
        // rivals must allow for that.
        out.rivals.push_back(std::move(body));
    }
    return true;
}

bool ParseLabSkins(std::string_view text, std::string_view file, LabContent& out) {
    Json doc;
    if (!ReadDocument(text, file, doc)) return false;
    const Json* list = ReadArray(doc, "pages", file);
    if (!list) return false;
    out.pages.clear();
    if (list->size() > LabContent::kMostPages)
        Bad(file, "pages",
            "has " + std::to_string(list->size()) + " pages; only the first " +
                std::to_string(LabContent::kMostPages) + " are used");
    // The limit counts places in the file, not accepted pages: with 18 entries and a bad one at
    // index 3, indices 0 to 15 are read and 15 pages result.
    for (std::size_t i = 0; i < list->size() && i < LabContent::kMostPages; ++i) {
        const Json& e = (*list)[i];
        SkinPage page;
        std::string error;
        if (!e.is_object())
            error = "not an object";
        else if (ReadInt(e, "levelUnlock", kLevelRange, page.levelUnlock, error) &&
                 ReadEnum(e, "skin", page.skin, error) && ReadColor(e, "color", page.color, error)) {
            auto board = e.find("board");
            if (error.empty() && board != e.end()) {
                if (!board->is_array())
                    error = "'board' is not a list of stat names";
                else if (board->size() > static_cast<std::size_t>(kStatTypeCount))
                    error = "'board' has " + std::to_string(board->size()) + " bars, more than the " +
                            std::to_string(kStatTypeCount) + " stats";
                // Stops at the first bad name, so the error reports that one and the page is
                // refused as a whole.
                for (std::size_t j = 0; error.empty() && j < board->size(); ++j) {
                    // The type is tested first because get<std::string>() throws on a JSON value
                    // that is not a string.
                    auto type = (*board)[j].is_string()
                                    ? TryParseEnum<StatType>((*board)[j].get<std::string>())
                                    : std::nullopt;
                    if (!type)
                        error = "'board' entry " + std::to_string(j) + " is no stat name";
                    else
                        page.board.push_back(*type);
                }
            }
            // A missing or empty board means all stats, in enum order.
            if (error.empty() && page.board.empty())
                for (int t = 0; t < kStatTypeCount; ++t) page.board.push_back(static_cast<StatType>(t));
        }
        if (!error.empty()) {
            Bad(file, Where("pages", i), error);
            continue;
        }
        out.pages.push_back(std::move(page));
    }
    return true;
}

}  // namespace GenoSprint

namespace GenoSprint {

LabContent LoadLabContent(const LabTextReader& read) {
    LabContent content;
    using Parser = bool (*)(std::string_view, std::string_view, LabContent&);
    // The order matters: containers and rivals are checked against the DNA kinds, so with kDna
    // further down their entries would be refused as having no kind.
    const std::pair<std::string_view, Parser> files[] = {
        {LabContentFiles::kDna, &ParseLabDna},
        {LabContentFiles::kContainers, &ParseLabContainers},
        {LabContentFiles::kRivals, &ParseLabRivals},
        {LabContentFiles::kSkins, &ParseLabSkins},
    };
    for (const auto& [path, parse] : files) {
        std::optional<std::string> text = read(path);
        if (!text) {
            engine::Log::Error(std::string("Lab content ") + std::string(path) + ": file not found");
            continue;
        }
        // The return value isn't needed, as the parser has already logged the reason and content
        // keeps whatever was read.
        parse(*text, path, content);
    }
    // The size is wrong only if the DNA file was not found or was no JSON object. Parsing an empty
    // document then gives both lists their base values, 30 for Strength and 20 for the others.
    if (content.startStats.size() != static_cast<std::size_t>(kStatTypeCount))
        ParseLabDna("{\"dna\":[]}", "defaults", content);
    if (content.pages.empty()) {
        engine::Log::Error("Lab content: no usable skin page; the lab shows one open green page");
        // The page's own defaults do the rest: level 0 keeps it open from the start, and its skin
        // is Green.
        SkinPage page;
        for (int t = 0; t < kStatTypeCount; ++t) page.board.push_back(static_cast<StatType>(t));
        content.pages.push_back(page);
    }
    return content;
}

}  // namespace GenoSprint
