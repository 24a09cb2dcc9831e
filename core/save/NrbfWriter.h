#pragma once
// Appends MS-NRBF records to a byte buffer. It knows the record layouts, not what they mean: the save record
// decides which records to write (see SaveRecord.cpp), and tests use it to build unusual but valid streams.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfFormat.h"

namespace StandardAssets::Nrbf {

// One member of a class record with its type: the type's additional information is a primitive type for
// Primitive and PrimitiveArray members, a type name for SystemClass members, a type name and library id for
// Class members, and nothing otherwise.
struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;
    std::string typeName;
    std::int32_t libraryId = 0;

    static MemberInfo Primitive(std::string memberName, PrimitiveType type) {
        MemberInfo m = Of(std::move(memberName), BinaryType::Primitive);
        m.primitive = type;
        return m;
    }
    static MemberInfo SystemClass(std::string memberName, std::string className) {
        MemberInfo m = Of(std::move(memberName), BinaryType::SystemClass);
        m.typeName = std::move(className);
        return m;
    }
    // A member whose type needs no additional information (String, Object, arrays of them).
    static MemberInfo Of(std::string memberName, BinaryType memberType) {
        MemberInfo m;
        m.name = std::move(memberName);
        m.type = memberType;
        return m;
    }
};

class NrbfWriter {
public:
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

    // Raw values, as written for primitive members and inside records.
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Int32(std::int32_t value);
    void LengthPrefixedString(std::string_view utf8);

    void Header(std::int32_t rootId, std::int32_t headerId = -1, std::int32_t major = 1,
                std::int32_t minor = 0);
    void Library(std::int32_t libraryId, std::string_view name);
    void ClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                  const std::vector<MemberInfo>& members, std::int32_t libraryId);
    void SystemClassWithMembersAndTypes(std::int32_t objectId, std::string_view className,
                                        const std::vector<MemberInfo>& members);
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
    void ObjectString(std::int32_t objectId, std::string_view utf8);
    void MemberReference(std::int32_t idRef);
    void ObjectNull() { Record(RecordType::ObjectNull); }
    // A run of `count` null slots of an array, in the shortest form the format has for it.
    void NullRun(std::int32_t count);
    void ArraySingleString(std::int32_t objectId, std::int32_t length);
    void ArraySingleObject(std::int32_t objectId, std::int32_t length);
    void MessageEnd() { Record(RecordType::MessageEnd); }

private:
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void ClassInfo(std::int32_t objectId, std::string_view className, const std::vector<MemberInfo>& members);
    void MemberTypeInfo(const std::vector<MemberInfo>& members);

    std::vector<std::uint8_t> bytes_;
};

}  // namespace StandardAssets::Nrbf
