#pragma once
// The save record `StandardAssets.Data`: its members, its encoding as one MS-NRBF object graph, and the copy
// to and from the process-wide state.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/save/NrbfReader.h"

namespace StandardAssets {

// Members 5 to 7 are dictionaries the game never fills. When a stream carries them anyway, their entries are
// kept as read (for the savefile tool); the game ignores them.
using DictionaryValue = std::variant<std::monostate, bool, std::int64_t, std::string>;
using DictionaryEntries = std::vector<std::pair<std::string, DictionaryValue>>;

// A member of the record this version does not know, kept as read so that the next save writes it back:
// a later version's member survives a round through an earlier one. Values that stand in the member
// itself are kept (a primitive, a string, null); a member that holds an object of its own is not.
struct KeptMember {
    enum class Kind : std::uint8_t { Null, Primitive, String };
    std::string name;
    Kind kind = Kind::Null;
    Nrbf::PrimitiveType primitive = Nrbf::PrimitiveType::None;
    std::vector<std::uint8_t> bytes;  // a primitive's bytes as the stream holds them
    std::string text;                 // a string's text

    bool operator==(const KeptMember&) const = default;
};

struct Data {
    bool privacyPolicyAccepted = false;
    std::int32_t currentLevel = 0;
    std::int32_t allLevels = 0;
    std::int32_t money = 0;
    std::optional<DictionaryEntries> skins;
    std::optional<DictionaryEntries> select;
    std::optional<DictionaryEntries> watch;
    bool soundOn = true;
    bool hapticOn = true;
    std::vector<std::string> haveItems;
    std::int32_t saveNextID = -1;
    std::int32_t savePreID = -1;
    std::int32_t counter = 0;
    bool firstStart = true;
    // Members beyond the fourteen, in stream order: written back after them.
    std::vector<KeptMember> kept;
    // Names of members beyond the fourteen that hold objects; they are not written back.
    std::vector<std::string> notKept;

    bool operator==(const Data&) const = default;
};

// The member names in stream order.
inline constexpr const char* kDataMemberNames[14] = {"privacyPolicyAccepted",
                                                     "currentLevel",
                                                     "allLevels",
                                                     "money",
                                                     "skins",
                                                     "select",
                                                     "watch",
                                                     "soundOn",
                                                     "hapticOn",
                                                     "haveItems",
                                                     "saveNextID",
                                                     "savePreID",
                                                     "counter",
                                                     "firstStart"};

struct SaveRecordLimits {
    std::size_t maxItemCount = 1u << 16;
    // Text of all items and dictionary entries together, so that many references to one long string
    // cannot blow up into an enormous list.
    std::size_t maxTextBytes = 1u << 20;
};

// The members of the loaded record that this version does not know, for the saves after the load.
struct KeptMembers {
    static inline std::vector<KeptMember> members;
};

// Bounds of the saved numbers: the level counters stay far enough from the int range that the game's
// raising and adding cannot overflow them.
struct SavedNumberBounds {
    static constexpr std::int32_t kMostLevels = 1'000'000;
    static constexpr std::int32_t kMostLevelStarts = 1'000'000'000;
    static constexpr std::int32_t kMostMoney = 1'000'000'000;
};

// The record exactly as the game saves it: members 5 to 7 are always written as null, whatever `data` holds.
std::vector<std::uint8_t> EncodeData(const Data& data);

// The record as EncodeData writes it, or false and the reason when the reader (DecodeData with `limits`, a
// file of at most `maxFileBytes`) would refuse the result: a save must never be one the next start rejects.
bool EncodeDataWithinLimits(const Data& data, std::size_t maxFileBytes, std::vector<std::uint8_t>& out,
                            std::string& error, const SaveRecordLimits& limits = {});

// Reads any valid stream of the record. Members are found by name; a member the stream lacks keeps its
// default, members it has beyond the fourteen are kept as read (see KeptMember).
bool DecodeData(std::span<const std::uint8_t> bytes, Data& data, Nrbf::DecodeError& error,
                const SaveRecordLimits& limits = {});

// A fresh record from Values, the owned-items store and the kept members (members 5 to 7 absent).
Data CaptureData();
// Holds the numbers of a record read from a file to SavedNumberBounds, with a log line for each one moved.
void BoundSavedNumbers(Data& data);
// Copies the record into Values, the owned-items store and the kept members, in load order; members 5 to 7
// are ignored.
void ApplyData(const Data& data);

}  // namespace StandardAssets
