/*
 * Decodes a .NET binary serialization stream into a graph of objects keyed by id. ReadGraph clears
 * the results and runs a Parser, which checks the header and then reads records until the end
 * marker. Nested records are read by mutual recursion between ReadSlotValue and ReadObjectRecord.
 * Each finished object is stored through Define, and the place where it stood receives just a
 * reference with its id, to be looked up later with Graph::Find. Sizes, counts and nesting are
 * checked against Limits along the way.
 */
#include "core/save/NrbfReader.h"

#include <bit>
#include <limits>
#include <string_view>

namespace StandardAssets::Nrbf {

std::string DecodeError::Describe() const {
    return "at byte " + std::to_string(offset) + ": " + reason;
}

// Returns the first match in declaration order, or -1 when the class has no such member.
int ClassMetadata::MemberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == memberName) return static_cast<int>(i);
    return -1;
}

const Object* Graph::Find(std::int32_t id) const {
    const auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

namespace {

// Valid codes run from 1 to 18 with a gap at 4, so a plain range check would let the unused code
// through.
bool IsKnownPrimitive(std::uint8_t code) {
    return code >= 1 && code <= 18 && code != 4;
}

// Checks the upper end only, which relies on PrimitiveArray having the highest value of the
// enumeration.
bool IsKnownBinaryType(std::uint8_t code) {
    return code <= static_cast<std::uint8_t>(BinaryType::PrimitiveArray);
}

// Recursive-descent reader over the whole stream. Every Read* returns false once `error` is set; callers
// return at once, so the first fault found is the one reported.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, Graph& graph, DecodeError& error, const Limits& limits)
        : bytes_(bytes), graph_(graph), error_(error), limits_(limits) {}

    bool ReadStream() {
        // Checked before the first byte is parsed, so an oversized stream costs no decoding work.
        if (bytes_.size() > limits_.maxStreamBytes)
            return Fail(0, "the stream has " + std::to_string(bytes_.size()) + " bytes, more than the " +
                               std::to_string(limits_.maxStreamBytes) + " a save may have");
        if (!ReadHeader()) return false;
        for (;;) {
            // Position of the record's type code. Errors about the record as a whole point here,
            // and Define stores it as the object's offset.
            const std::size_t start = pos_;
            std::uint8_t code = 0;
            if (!ReadByte(code)) return false;
            const auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                if (!ReadLibrary()) return false;
                continue;
            }
            if (!IsObjectRecord(type))
                return Fail(start, "record type " + std::to_string(code) + " cannot stand at the top level");
            // The reference is of no use at the top level; the object itself has already been put
            // into the graph by Define.
            Value ignored;
            if (!ReadObjectRecord(type, start, ignored, 0)) return false;
        }
        // The header only announces the root's id, and the object may be defined by any later
        // record, so this can be tested only after the end marker.
        if (graph_.Root() == nullptr)
            return Fail(pos_, "the root object " + std::to_string(graph_.rootId) + " is never defined");
        return true;
    }

private:
    // --- failure and raw reads -------------------------------------------------------------------------

    bool Fail(std::size_t at, std::string reason) {
        error_.offset = at;
        error_.reason = std::move(reason);
        // The constant result lets a caller report a fault and leave in one statement, `return
        // Fail(...)`.
        return false;
    }

    std::size_t Left() const { return bytes_.size() - pos_; }

    bool Need(std::size_t count, const char* what) {
        // `pos_` moves only after a successful check, so it never passes the end and Left() cannot
        // wrap. Comparing with Left() also avoids the overflow that adding a large `count` to
        // `pos_` could cause.
        if (count <= Left()) return true;
        return Fail(pos_, std::string("the stream ends inside ") + what + " (" + std::to_string(count) +
                              " bytes needed, " + std::to_string(Left()) + " left)");
    }

    bool ReadByte(std::uint8_t& out, const char* what = "a record") {
        if (!Need(1, what)) return false;
        out = bytes_[pos_++];
        return true;
    }

    bool ReadInt32(std::int32_t& out, const char* what) {
        if (!Need(4, what)) return false;
        std::uint32_t bits = 0;
        // Least significant byte first, whatever the byte order of the host: 2C 01 00 00 gives
        // 0x2C + 0x100 = 300.
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += 4;
        out = static_cast<std::int32_t>(bits);
        return true;
    }

    // `size` must lie between 1 and 8; the bytes above it stay zero, so narrower values come out
    // without sign extension.
    bool ReadUnsigned(std::uint64_t& out, int size, const char* what) {
        if (!Need(static_cast<std::size_t>(size), what)) return false;
        out = 0;
        for (int i = 0; i < size; ++i) out |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return true;
    }

    bool ReadCount(std::int32_t& out, std::int32_t max, const char* what) {
        // Remembered before reading, so that a bad count is reported at its first byte and not
        // behind it.
        const std::size_t at = pos_;
        if (!ReadInt32(out, what)) return false;
        if (out < 0) return Fail(at, std::string(what) + " is negative (" + std::to_string(out) + ")");
        if (out > max)
            return Fail(at, std::string(what) + " " + std::to_string(out) + " exceeds the limit of " +
                                std::to_string(max));
        return true;
    }

    bool ReadString(std::string& out, const char* what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // The length comes in groups of seven bits, lowest group first, and the high bit of a byte
        // says that another follows. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            std::uint8_t part = 0;
            if (!ReadByte(part, what)) return false;
            // Four bytes have supplied 28 bits, so the fifth may add three more, for a maximum of
            // 2^31 - 1. The test also refuses a set continuation bit, which ends the loop after
            // five bytes at the latest.
            if (shift == 28 && part > 0x07)
                return Fail(at, std::string("the length of ") + what + " is malformed");
            length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
            if ((part & 0x80) == 0) break;
        }
        // Must come before the assignment, which copies `length` bytes straight from the stream.
        // The bytes are taken over without checking their encoding.
        if (!Need(length, what)) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }

    bool CountValues(std::size_t count) {
        // Runs over the whole stream, not per object, so many arrays that each respect their own
        // limit still cannot add up without bound. Callers count before they reserve or resize.
        totalValues_ += count;
        if (totalValues_ <= limits_.maxTotalValues) return true;
        return Fail(pos_, "the stream holds more than " + std::to_string(limits_.maxTotalValues) + " values");
    }

    // --- primitives --------------------------------------------------------------------------------------

    bool ReadPrimitiveCode(PrimitiveType& out) {
        const std::size_t at = pos_;
        std::uint8_t code = 0;
        if (!ReadByte(code, "a primitive type")) return false;
        if (!IsKnownPrimitive(code)) return Fail(at, "unknown primitive type " + std::to_string(code));
        out = static_cast<PrimitiveType>(code);
        return true;
    }

    // A UTF-8 encoded character: one to four bytes, told by the first.
    bool ReadChar() {
        std::uint8_t lead = 0;
        if (!ReadByte(lead, "a character")) return false;
        // The number of bytes that follow the lead byte: none for 0x41, one for 0xC3, two for
        // 0xE2, three for 0xF0. The character is only stepped over; its value is not kept.
        const std::size_t more = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        if (!Need(more, "a character")) return false;
        pos_ += more;
        return true;
    }

    bool ReadSigned(Value& out, int size, const char* what) {
        std::uint64_t bits = 0;
        if (!ReadUnsigned(bits, size, what)) return false;
        const int unused = 64 - 8 * size;
        out.kind = Value::Kind::Integer;
        // Shifts the value's sign bit up to bit 63 and back down, which copies it into the upper
        // bits. The byte FE with size 1 is shifted by 56 both ways and becomes -2; with size 8 the
        // shift is 0.
        out.integer = static_cast<std::int64_t>(bits << unused) >> unused;
        return true;
    }

    bool ReadPrimitive(PrimitiveType type, Value& out) {
        // Kept beside the value because several wire types share one kind: a Byte and an Int64
        // both arrive as Integer.
        out.primitive = type;
        return ReadPrimitiveValue(type, out);
    }

    bool ReadPrimitiveValue(PrimitiveType type, Value& out) {
        std::uint64_t bits = 0;
        std::string skipped;
        switch (type) {
            case PrimitiveType::Boolean:
                if (!ReadUnsigned(bits, 1, "a Boolean")) return false;
                out.kind = Value::Kind::Boolean;
                out.boolean = bits != 0;
                return true;
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32: {
                const int size = type == PrimitiveType::Byte ? 1 : type == PrimitiveType::UInt16 ? 2 : 4;
                if (!ReadUnsigned(bits, size, "an unsigned integer")) return false;
                out.kind = Value::Kind::Integer;
                out.integer = static_cast<std::int64_t>(bits);
                return true;
            }
            case PrimitiveType::UInt64:
                if (!ReadUnsigned(bits, 8, "a UInt64")) return false;
                // A value above the signed maximum does not fit `integer`, so it is marked
                // OtherPrimitive. Its bits are still stored, and 2^63 would show up there as the
                // lowest negative number, so check the kind before using the field.
                out.kind = bits <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                               ? Value::Kind::Integer
                               : Value::Kind::OtherPrimitive;
                out.integer = static_cast<std::int64_t>(bits);
                return true;
            case PrimitiveType::SByte:
                return ReadSigned(out, 1, "an SByte");
            case PrimitiveType::Int16:
                return ReadSigned(out, 2, "an Int16");
            case PrimitiveType::Int32:
                return ReadSigned(out, 4, "an Int32");
            case PrimitiveType::Int64:
                return ReadSigned(out, 8, "an Int64");
            case PrimitiveType::Single: {
                if (!ReadUnsigned(bits, 4, "a Single")) return false;
                out.kind = Value::Kind::Real;
                out.real = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                return true;
            }
            case PrimitiveType::Double: {
                if (!ReadUnsigned(bits, 8, "a Double")) return false;
                out.kind = Value::Kind::Real;
                out.real = std::bit_cast<double>(bits);
                return true;
            }
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                // The eight raw bytes are kept uninterpreted in `integer`; the kind tells a reader
                // not to take them for an ordinary number.
                out.kind = Value::Kind::OtherPrimitive;
                if (!ReadUnsigned(bits, 8, "a time value")) return false;
                out.integer = static_cast<std::int64_t>(bits);
                return true;
            case PrimitiveType::Char:
                out.kind = Value::Kind::OtherPrimitive;
                return ReadChar();
            // A decimal is stored as length-prefixed text, just like a string. The text is read to
            // move past it and then dropped.
            case PrimitiveType::Decimal:
            case PrimitiveType::String:
                out.kind = Value::Kind::OtherPrimitive;
                return ReadString(skipped, "a decimal or string primitive");
            // Takes up no bytes of its own in the stream.
            case PrimitiveType::Null:
                out.kind = Value::Kind::Null;
                return true;
            case PrimitiveType::None:
                break;
        }
        return Fail(pos_, "unknown primitive type " + std::to_string(static_cast<int>(type)));
    }

    // --- records -----------------------------------------------------------------------------------------

    static bool IsObjectRecord(RecordType type) {
        // The records that define an object with an id. ReadObjectRecord treats whatever it does
        // not name as a class record, so a new type that is not a class needs its own case there
        // when it is added here.
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    bool ReadHeader() {
        // The header is one type byte followed by four 32-bit integers, 17 bytes in all. The
        // header id is read only to reach the version behind it.
        std::uint8_t code = 0;
        if (!ReadByte(code, "the stream header")) return false;
        if (code != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return Fail(0, "the stream does not begin with a serialization header (record type " +
                               std::to_string(code) + ")");
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!ReadInt32(graph_.rootId, "the stream header") || !ReadInt32(headerId, "the stream header"))
            return false;
        const std::size_t versionAt = pos_;
        if (!ReadInt32(major, "the stream header") || !ReadInt32(minor, "the stream header")) return false;
        if (major != 1 || minor != 0) {
            // Separates a newer format from other mismatches: 1.1 and 2.0 set the flag, 0.9 does
            // not. All of them are refused.
            error_.newerFormat = major > 1 || (major == 1 && minor > 0);
            return Fail(versionAt,
                        "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return true;
    }

    bool ReadLibrary() {
        // Library ids and names are read only to advance past them; nothing later looks them up.
        std::int32_t libraryId = 0;
        std::string name;
        return ReadInt32(libraryId, "a library record") && ReadString(name, "a library name");
    }

    // Callers store an object after reading its contents, so nested objects enter the graph before
    // the one around them. References are not resolved here, which lets them point forward or form
    // cycles.
    bool Define(std::int32_t id, std::size_t start, Object object) {
        if (id == 0) return Fail(start, "object id 0 is not allowed");
        object.offset = start;
        if (!graph_.objects.emplace(id, std::move(object)).second)
            return Fail(start, "object id " + std::to_string(id) + " is defined twice");
        return true;
    }

    // Reads the part shared by the class records that carry their own layout: object id, class
    // name and member names. The count is limited before the name list is sized by it.
    bool ReadClassInfo(std::int32_t& objectId, ClassMetadata& metadata) {
        std::int32_t count = 0;
        if (!ReadInt32(objectId, "a class record") || !ReadString(metadata.name, "a class name") ||
            !ReadCount(count, limits_.maxMembers, "the member count"))
            return false;
        metadata.memberNames.resize(static_cast<std::size_t>(count));
        for (std::string& name : metadata.memberNames)
            if (!ReadString(name, "a member name")) return false;
        return true;
    }

    bool ReadMemberTypes(ClassMetadata& metadata) {
        metadata.memberTypes.resize(metadata.memberNames.size());
        // Two passes, because the stream lists the type codes of all members first and their extra
        // details afterwards. For Primitive, String, Primitive there are three type codes, then
        // two primitive codes.
        for (MemberType& member : metadata.memberTypes) {
            const std::size_t at = pos_;
            std::uint8_t code = 0;
            if (!ReadByte(code, "the member types")) return false;
            if (!IsKnownBinaryType(code)) return Fail(at, "unknown member type " + std::to_string(code));
            member.type = static_cast<BinaryType>(code);
        }
        for (MemberType& member : metadata.memberTypes)
            if (!ReadAdditionalTypeInfo(member)) return false;
        return true;
    }

    bool ReadAdditionalTypeInfo(MemberType& member) {
        // The type name and library id are dropped, but they must be read, or the next member's
        // details would start at the wrong byte.
        std::string typeName;
        std::int32_t libraryId = 0;
        switch (member.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return ReadPrimitiveCode(member.primitive);
            case BinaryType::SystemClass:
                return ReadString(typeName, "a type name");
            case BinaryType::Class:
                return ReadString(typeName, "a type name") && ReadInt32(libraryId, "a class type");
            default:
                return true;
        }
    }

    bool ReadClass(RecordType type, std::size_t start, Value& out, int depth) {
        std::int32_t objectId = 0;
        if (type == RecordType::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!ReadInt32(objectId, "a class record") || !ReadInt32(metadataId, "a class record"))
                return false;
            // A repeated class carries only the id of an earlier object whose layout it shares, so
            // that object must have come first in the stream.
            const auto known = metadataById_.find(metadataId);
            if (known == metadataById_.end())
                return Fail(start,
                            "class record refers to undefined class layout " + std::to_string(metadataId));
            return ReadClassValues(objectId, start, known->second, out, depth);
        }
        auto metadata = std::make_shared<ClassMetadata>();
        if (!ReadClassInfo(objectId, *metadata)) return false;
        // Without types the list stays empty, and ReadClassValues falls back to a default
        // MemberType for each member.
        const bool withTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                               type == RecordType::ClassWithMembersAndTypes;
        if (withTypes && !ReadMemberTypes(*metadata)) return false;
        std::int32_t libraryId = 0;
        const bool withLibrary =
            type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes;
        if (withLibrary && !ReadInt32(libraryId, "a class record")) return false;
        // Registered before the values are read, because a member may hold another object of the
        // same class that refers to this layout while the outer object is still unfinished, as in
        // a linked list.
        if (!metadataById_.emplace(objectId, metadata).second)
            return Fail(start, "class layout " + std::to_string(objectId) + " is defined twice");
        return ReadClassValues(objectId, start, metadata, out, depth);
    }

    bool ReadClassValues(std::int32_t objectId, std::size_t start,
                         std::shared_ptr<const ClassMetadata> metadata, Value& out, int depth) {
        Object object;
        object.kind = Object::Kind::Class;
        const std::size_t count = metadata->memberNames.size();
        // Counted before the resize. A short record that reuses a large layout can ask for many
        // values, so the limit on members alone does not bound the total.
        if (!CountValues(count)) return false;
        object.values.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const MemberType type = metadata->memberTypes.empty() ? MemberType{} : metadata->memberTypes[i];
            // The null pointer tells ReadSlotValue that runs of nulls are not allowed, since each
            // member needs exactly one value.
            if (!ReadSlotValue(type, object.values[i], nullptr, depth)) return false;
        }
        object.metadata = std::move(metadata);
        // An object written inline yields the same kind of value as a MemberReference record, so
        // users of the graph need not tell the two apart.
        out = Value{.kind = Value::Kind::Reference, .id = objectId};
        return Define(objectId, start, std::move(object));
    }

    // One member value or array slot. Primitive members are raw bytes; everything else is a record, and
    // inside arrays (`nullRun` given) a record may stand for a run of nulls.
    bool ReadSlotValue(MemberType type, Value& out, std::int32_t* nullRun, int depth) {
        if (type.type == BinaryType::Primitive) return ReadPrimitive(type.primitive, out);
        // Repeats only after a library record, which may stand in front of the value proper; the
        // other cases return.
        for (;;) {
            const std::size_t start = pos_;
            std::uint8_t code = 0;
            if (!ReadByte(code, "a value")) return false;
            const auto record = static_cast<RecordType>(code);
            switch (record) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    continue;
                case RecordType::ObjectNull:
                    out = Value{};
                    return true;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (nullRun == nullptr) return Fail(start, "a run of nulls stands outside an array");
                    std::int32_t count = 0;
                    if (record == RecordType::ObjectNullMultiple256) {
                        std::uint8_t small = 0;
                        if (!ReadByte(small, "a run of nulls")) return false;
                        // A single byte holds at most 255, so no limit is applied here.
                        // ReadArrayValues compares both forms with the slots left.
                        count = small;
                    } else if (!ReadCount(count, limits_.maxArrayLength, "a run of nulls")) {
                        return false;
                    }
                    // With at least one null per run, each pass of the loop in ReadArrayValues
                    // fills a slot.
                    if (count < 1) return Fail(start, "a run of nulls is empty");
                    *nullRun = count;
                    out = Value{};
                    return true;
                }
                case RecordType::MemberReference:
                    out.kind = Value::Kind::Reference;
                    return ReadInt32(out.id, "a reference");
                case RecordType::MemberPrimitiveTyped: {
                    PrimitiveType primitive = PrimitiveType::None;
                    return ReadPrimitiveCode(primitive) && ReadPrimitive(primitive, out);
                }
                default:
                    if (!IsObjectRecord(record))
                        return Fail(start,
                                    "record type " + std::to_string(code) + " cannot stand as a value");
                    // The one place where the depth grows: a record inside a class member or an
                    // array slot lies one level deeper than its container.
                    return ReadObjectRecord(record, start, out, depth + 1);
            }
        }
    }

    bool ReadObjectRecord(RecordType type, std::size_t start, Value& out, int depth) {
        // Bounds the recursion and with it the use of the call stack. Top-level records have depth
        // 0, so with a limit of 2 an object at depth 2 still passes and one at depth 3 fails.
        if (depth > limits_.maxNesting)
            return Fail(start,
                        "objects are nested more than " + std::to_string(limits_.maxNesting) + " deep");
        switch (type) {
            case RecordType::BinaryObjectString:
                return ReadObjectString(start, out);
            case RecordType::BinaryArray:
                return ReadBinaryArray(start, out, depth);
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(start, out);
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t objectId = 0, length = 0;
                if (!ReadInt32(objectId, "an array record") ||
                    !ReadCount(length, limits_.maxArrayLength, "the array length"))
                    return false;
                // Either element type makes ReadSlotValue expect a record for each slot, because
                // only Primitive is read as raw bytes. A string array is therefore not checked for
                // holding strings alone.
                const MemberType element{type == RecordType::ArraySingleString ? BinaryType::String
                                                                               : BinaryType::Object};
                return ReadArrayValues(objectId, start, length, element, out, depth);
            }
            default:
                return ReadClass(type, start, out, depth);
        }
    }

    bool ReadObjectString(std::size_t start, Value& out) {
        std::int32_t objectId = 0;
        Object object;
        if (!ReadInt32(objectId, "a string record") || !ReadString(object.text, "a string")) return false;
        out = Value{.kind = Value::Kind::Reference, .id = objectId};
        return Define(objectId, start, std::move(object));
    }

    bool ReadBinaryArray(std::size_t start, Value& out, int depth) {
        std::int32_t objectId = 0, rank = 0;
        std::uint8_t shapeCode = 0;
        if (!ReadInt32(objectId, "an array record") || !ReadByte(shapeCode, "an array record")) return false;
        if (shapeCode > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
            return Fail(start, "unknown array shape " + std::to_string(shapeCode));
        if (!ReadCount(rank, 32, "the array rank")) return false;
        if (rank < 1) return Fail(start, "an array has rank 0");
        std::int64_t slots = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t length = 0;
            if (!ReadCount(length, limits_.maxArrayLength, "the array length")) return false;
            // Both factors are at most the 32-bit limit, so the 64-bit product cannot overflow
            // before the test below. Lengths 3 and 4 give 12 slots; a length of 0 makes the whole
            // array empty.
            slots *= length;
            if (slots > limits_.maxArrayLength)
                return Fail(start,
                            "the array has more than " + std::to_string(limits_.maxArrayLength) + " slots");
        }
        const auto shape = static_cast<BinaryArrayType>(shapeCode);
        const bool withBounds = shape == BinaryArrayType::SingleOffset ||
                                shape == BinaryArrayType::JaggedOffset ||
                                shape == BinaryArrayType::RectangularOffset;
        // Offset shapes carry one lower bound per dimension. They are read to reach the element
        // type and not kept.
        for (std::int32_t i = 0; withBounds && i < rank; ++i) {
            std::int32_t lowerBound = 0;
            if (!ReadInt32(lowerBound, "the array bounds")) return false;
        }
        MemberType element;
        std::uint8_t code = 0;
        const std::size_t typeAt = pos_;
        if (!ReadByte(code, "the array element type")) return false;
        if (!IsKnownBinaryType(code))
            return Fail(typeAt, "unknown array element type " + std::to_string(code));
        element.type = static_cast<BinaryType>(code);
        if (!ReadAdditionalTypeInfo(element)) return false;
        // The slots of all dimensions go into one flat list, and the lengths of the dimensions are
        // not stored. The narrowing is sound because `slots` was held to a 32-bit limit above.
        return ReadArrayValues(objectId, start, static_cast<std::int32_t>(slots), element, out, depth);
    }

    bool ReadArrayValues(std::int32_t objectId, std::size_t start, std::int32_t length, MemberType element,
                         Value& out, int depth) {
        Object object;
        object.kind = Object::Kind::Array;
        if (!CountValues(static_cast<std::size_t>(length))) return false;
        object.values.reserve(static_cast<std::size_t>(length));
        while (static_cast<std::int32_t>(object.values.size()) < length) {
            // Stays 1 for an ordinary value and for a single null; only a run record raises it.
            // With length 5, one string followed by a run of 4 nulls fills the array in two
            // passes.
            std::int32_t nullRun = 1;
            const std::size_t at = pos_;
            Value value;
            if (!ReadSlotValue(element, value, &nullRun, depth)) return false;
            const auto left = length - static_cast<std::int32_t>(object.values.size());
            // Tested before the insert, so the array never grows past its declared length.
            if (nullRun > left)
                return Fail(at, "a run of " + std::to_string(nullRun) + " nulls overflows the array (" +
                                    std::to_string(left) + " slots left)");
            object.values.insert(object.values.end(), static_cast<std::size_t>(nullRun), value);
        }
        out = Value{.kind = Value::Kind::Reference, .id = objectId};
        return Define(objectId, start, std::move(object));
    }

    bool ReadPrimitiveArray(std::size_t start, Value& out) {
        std::int32_t objectId = 0, length = 0;
        PrimitiveType primitive = PrimitiveType::None;
        if (!ReadInt32(objectId, "an array record") ||
            !ReadCount(length, limits_.maxArrayLength, "the array length") || !ReadPrimitiveCode(primitive) ||
            !CountValues(static_cast<std::size_t>(length)))
            return false;
        // The elements are decoded one by one only to find the end of the array, since characters
        // and decimals vary in size. The graph keeps an object of this kind without its values.
        for (std::int32_t i = 0; i < length; ++i) {
            Value ignored;
            if (!ReadPrimitive(primitive, ignored)) return false;
        }
        Object object;
        object.kind = Object::Kind::PrimitiveArray;
        out = Value{.kind = Value::Kind::Reference, .id = objectId};
        return Define(objectId, start, std::move(object));
    }

    std::span<const std::uint8_t> bytes_;
    // The graph, the error and the limits belong to the caller and must outlive the parser, as
    // must the bytes behind the span.
    Graph& graph_;
    DecodeError& error_;
    const Limits& limits_;
    std::size_t pos_ = 0;
    std::size_t totalValues_ = 0;
    // Layouts by the id of the object that introduced them. Shared ownership lets objects of one
    // class use a single layout and keep it after the parser is gone.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> metadataById_;
};

}  // namespace

bool ReadGraph(std::span<const std::uint8_t> bytes, Graph& graph, DecodeError& error, const Limits& limits) {
    // Both results start empty, so nothing from an earlier call remains. After a failure the graph
    // may still hold the objects finished before the fault, so use it only when the result is
    // true.
    graph = Graph{};
    error = DecodeError{};
    return Parser(bytes, graph, error, limits).ReadStream();
}

}  // namespace StandardAssets::Nrbf
