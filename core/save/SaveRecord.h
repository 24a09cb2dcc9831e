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

// The record exactly as the game saves it: members 5 to 7 are always written as null, whatever `data` holds.
std::vector<std::uint8_t> EncodeData(const Data& data);

// The record as EncodeData writes it, or false and the reason when the reader (DecodeData with `limits`, a
// file of at most `maxFileBytes`) would refuse the result: a save must never be one the next start rejects.
bool EncodeDataWithinLimits(const Data& data, std::size_t maxFileBytes, std::vector<std::uint8_t>& out,
                            std::string& error, const SaveRecordLimits& limits = {});

// Reads any valid stream of the record. Members are found by name; a member the stream lacks keeps its
// default, members it has beyond the fourteen are ignored.
bool DecodeData(std::span<const std::uint8_t> bytes, Data& data, Nrbf::DecodeError& error,
                const SaveRecordLimits& limits = {});

// A fresh record from Values and the owned-items store (members 5 to 7 absent).
Data CaptureData();
// Copies the record into Values and the owned-items store, in load order; members 5 to 7 are ignored.
void ApplyData(const Data& data);

}  // namespace StandardAssets
