/*
 * Each record method appends a record type byte and then that record's fields, all through Byte,
 * Int32 and LengthPrefixedString, to the one buffer bytes_. Nothing is patched afterwards, so the
 * order of calls is the order in the stream. Class and array methods write only the opening of
 * their record; the caller must follow with the member values or slots. Ids, counts and order are
 * not checked here, so keeping them consistent is up to the caller.
 */
#include "core/save/NrbfWriter.h"

namespace StandardAssets::Nrbf {

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00, and -1
// becomes FF FF FF FF.
void NrbfWriter::Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

// The length is a 7-bit encoded count of UTF-8 bytes, low groups first, high bit set on every byte but the
// last.
void NrbfWriter::LengthPrefixedString(std::string_view utf8) {
    auto length = static_cast<std::uint32_t>(utf8.size());
    while (length >= 0x80) {
        // The cast keeps the low eight bits, and the OR forces the continuation bit. A length of
        // 300 gives AC here, then 300 >> 7 = 2 ends the loop and is written as 02.
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    // Also covers the empty string, which is a single zero byte.
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void NrbfWriter::Header(std::int32_t rootId, std::int32_t headerId, std::int32_t major, std::int32_t minor) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(major);
    Int32(minor);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(name);
}

void NrbfWriter::ClassInfo(std::int32_t objectId, std::string_view className,
                           const std::vector<MemberInfo>& members) {
    Int32(objectId);
    LengthPrefixedString(className);
    Int32(static_cast<std::int32_t>(members.size()));
    for (const MemberInfo& m : members) LengthPrefixedString(m.name);
}

void NrbfWriter::MemberTypeInfo(const std::vector<MemberInfo>& members) {
    // Two passes are needed because the format puts the type bytes of all members together, before
    // the first additional information. Both passes keep member order, which is how a reader pairs
    // them up.
    for (const MemberInfo& m : members) Byte(static_cast<std::uint8_t>(m.type));
    for (const MemberInfo& m : members) {
        switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<std::uint8_t>(m.primitive));
                break;
            case BinaryType::SystemClass:
                LengthPrefixedString(m.typeName);
                break;
            case BinaryType::Class:
                LengthPrefixedString(m.typeName);
                Int32(m.libraryId);
                break;
            default:
                break;
        }
    }
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                          const std::vector<MemberInfo>& members, std::int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    ClassInfo(objectId, className, members);
    MemberTypeInfo(members);
    Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                                const std::vector<MemberInfo>& members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    ClassInfo(objectId, className, members);
    MemberTypeInfo(members);
}

// Reuses the member names and types of the class record whose object id is metadataId, so only the
// values follow.
void NrbfWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::ObjectString(std::int32_t objectId, std::string_view utf8) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixedString(utf8);
}

void NrbfWriter::MemberReference(std::int32_t idRef) {
    Record(RecordType::MemberReference);
    Int32(idRef);
}

void NrbfWriter::NullRun(std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        ObjectNull();
    } else if (count < 256) {
        // The count must fit in one byte here: 255 takes two bytes in all, while 256 needs the
        // five-byte form below.
        Record(RecordType::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        Int32(count);
    }
}

// The length counts slots, not records, so a null run after this header uses up as many slots as
// its count.
void NrbfWriter::ArraySingleString(std::int32_t objectId, std::int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(objectId);
    Int32(length);
}

void NrbfWriter::ArraySingleObject(std::int32_t objectId, std::int32_t length) {
    Record(RecordType::ArraySingleObject);
    Int32(objectId);
    Int32(length);
}

}  // namespace StandardAssets::Nrbf
