#pragma once
// Reads an MS-NRBF stream into a plain object graph, without knowing which classes it holds. Every read is
// checked against the bytes left and against fixed limits, so a truncated, oversized or hostile stream ends
// in a DecodeError naming the byte offset and the reason, never in a crash or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/save/NrbfFormat.h"

namespace StandardAssets::Nrbf {

struct DecodeError {
    std::size_t offset = 0;
    std::string reason;
    // The stream says it is of a later format version than this reader knows.
    bool newerFormat = false;

    // "at byte 17: <reason>"
    std::string Describe() const;
};

struct Limits {
    std::size_t maxStreamBytes = 1u << 20;
    std::int32_t maxMembers = 1024;
    std::int32_t maxArrayLength = 1 << 20;
    // Member values and array slots of all objects together; null runs count slot by slot.
    std::size_t maxTotalValues = 1u << 21;
    int maxNesting = 32;
};

// A member value or array slot. Strings, class instances and arrays are objects of the graph and appear here
// as references to their object id, whether the stream wrote them in place or elsewhere.
struct Value {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, Reference, OtherPrimitive };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;  // the type a primitive value was read as
    bool boolean = false;
    std::int64_t integer = 0;  // integers, and the bits of time values
    double real = 0.0;
    std::int32_t id = 0;
};

struct MemberType {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
};

struct ClassMetadata {
    std::string name;
    std::vector<std::string> memberNames;
    // Empty for the class records that carry no member types.
    std::vector<MemberType> memberTypes;

    // Index of the member with that name, or -1.
    int MemberIndex(std::string_view memberName) const;
};

struct Object {
    enum class Kind : std::uint8_t { String, Class, Array, PrimitiveArray };
    Kind kind = Kind::String;
    std::size_t offset = 0;  // where its record starts
    std::string text;        // a string's UTF-8 bytes
    std::shared_ptr<const ClassMetadata> metadata;
    std::vector<Value> values;  // class members in metadata order, or array slots; empty for primitive arrays
};

struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;

    const Object* Find(std::int32_t id) const;
    const Object* Root() const { return Find(rootId); }
};

// Fills `graph` and returns true, or fills `error` and returns false.
bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& graph, DecodeError& error,
               const Limits& limits = {});

}  // namespace StandardAssets::Nrbf
