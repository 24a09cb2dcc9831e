/*
 * Turns a Data record into an MS-NRBF stream and back, and copies it to and from the live game
 * state. For a save, CaptureData gathers the state and EncodeDataWithinLimits checks it against
 * the reader's own limits around a call to EncodeData. For a load, DecodeData has the stream
 * parsed into a graph of objects, and RecordResolver picks the members out of it by name;
 * BoundSavedNumbers and ApplyData then work on the finished record. Unknown members travel the
 * whole circle through KeptMembers, so writer and reader must agree on their order, their byte
 * form and how their text is counted.
 */
#include "core/save/SaveRecord.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <unordered_map>

#include "core/Values.h"
#include "core/save/EndItemState.h"
#include "core/save/NrbfWriter.h"
#include "platform/core/Log.h"

namespace StandardAssets {

namespace {

using Nrbf::BinaryType;
using Nrbf::MemberInfo;
using Nrbf::NrbfWriter;
using Nrbf::PrimitiveType;

// Names of the library and of the platform types written into the stream. Readers must not depend on them.
constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCorlib =
    ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "literal" + std::string&&.
std::string CorlibType(std::string_view name) {
    // The brackets keep the commas of the assembly name apart from the commas between type
    // arguments, so "System.String" becomes "[System.String, mscorlib, ...]".
    std::string type = "[";
    type.append(name).append(kCorlib).append("]");
    return type;
}

std::string DictionaryType(std::string_view valueType) {
    return "System.Collections.Generic.Dictionary`2[" + CorlibType("System.String") + "," +
           CorlibType(valueType) + "]";
}

std::string StringListType() {
    return "System.Collections.Generic.List`1[" + CorlibType("System.String") + "]";
}

// Object ids must be unique within a stream. The fixed objects take 1 to 4, and strings count up
// from 5, those of kept members first and the item names after them.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListId = 3;
constexpr std::int32_t kItemsArrayId = 4;
constexpr std::int32_t kFirstStringId = 5;

MemberInfo PrimitiveMember(const char* name, PrimitiveType type) {
    return MemberInfo::Primitive(name, type);
}

MemberInfo SystemClassMember(const char* name, std::string typeName) {
    return MemberInfo::SystemClass(name, std::move(typeName));
}

// The order here is the order in which EncodeData writes the values. The stream holds the values
// without names, so a change in one place needs the same change in the other and in
// kDataMemberNames.
std::vector<MemberInfo> DataMembers() {
    const auto* n = kDataMemberNames;
    return {PrimitiveMember(n[0], PrimitiveType::Boolean),
            PrimitiveMember(n[1], PrimitiveType::Int32),
            PrimitiveMember(n[2], PrimitiveType::Int32),
            PrimitiveMember(n[3], PrimitiveType::Int32),
            SystemClassMember(n[4], DictionaryType("System.Boolean")),
            SystemClassMember(n[5], DictionaryType("System.String")),
            SystemClassMember(n[6], DictionaryType("System.Int32")),
            PrimitiveMember(n[7], PrimitiveType::Boolean),
            PrimitiveMember(n[8], PrimitiveType::Boolean),
            SystemClassMember(n[9], StringListType()),
            PrimitiveMember(n[10], PrimitiveType::Int32),
            PrimitiveMember(n[11], PrimitiveType::Int32),
            PrimitiveMember(n[12], PrimitiveType::Int32),
            PrimitiveMember(n[13], PrimitiveType::Boolean)};
}

// The capacity a list reaches when its items are added one by one: none, then 4, doubling as it fills.
std::int32_t GrownCapacity(std::size_t size) {
    // Five items give 8 slots: 4 is too small and is doubled once. An empty list gets no slots at
    // all.
    if (size == 0) return 0;
    std::size_t capacity = 4;
    while (capacity < size && capacity <= (1u << 29)) capacity *= 2;
    // Doubling stops at 2^30, since 2^31 would not fit the signed result; a size beyond that is
    // returned as it is.
    return static_cast<std::int32_t>(capacity < size ? size : capacity);
}

bool IsRecordMember(std::string_view name) {
    // The search value is a string_view, so the characters are compared and not the pointers in
    // the table.
    return std::find(std::begin(kDataMemberNames), std::end(kDataMemberNames), name) !=
           std::end(kDataMemberNames);
}

MemberInfo KeptMemberInfo(const KeptMember& member) {
    switch (member.kind) {
        case KeptMember::Kind::Primitive:
            return PrimitiveMember(member.name.c_str(), member.primitive);
        case KeptMember::Kind::String:
            return MemberInfo::Of(member.name, BinaryType::String);
        case KeptMember::Kind::Null:
            break;
    }
    // A kept null has no type left to tell, so it is declared as a plain object, a type for which
    // null is a valid value.
    return MemberInfo::Of(member.name, BinaryType::Object);
}

// The kept members' values, in the order of their member infos; strings take ids from `nextId` on.
void WriteKeptValues(NrbfWriter& out, const std::vector<KeptMember>& kept, std::int32_t& nextId) {
    // Each member must write exactly the value that KeptMemberInfo declared for it, in the same
    // order. One value too many or too few would shift everything the reader takes after it.
    for (const KeptMember& member : kept) {
        switch (member.kind) {
            case KeptMember::Kind::Primitive:
                for (std::uint8_t byte : member.bytes) out.Byte(byte);
                break;
            case KeptMember::Kind::String:
                // Every kept string gets an id of its own, even when two texts are equal. The
                // caller's counter moves along, so the item names can continue from it.
                out.ObjectString(nextId++, member.text);
                break;
            case KeptMember::Kind::Null:
                out.ObjectNull();
                break;
        }
    }
}

// The bytes a primitive value takes in the stream, or false for the kinds whose value the reader does not
// keep (characters, decimals, string primitives).
bool PrimitiveBytes(const Nrbf::Value& value, std::vector<std::uint8_t>& out) {
    // The cast keeps the two's complement pattern, so the low bytes are right for negative numbers
    // of any width: -2 as an Int16 gives FE FF.
    std::uint64_t bits = static_cast<std::uint64_t>(value.integer);
    int size = 0;
    switch (value.primitive) {
        case PrimitiveType::Boolean:
            bits = value.boolean ? 1 : 0;
            size = 1;
            break;
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            size = 1;
            break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            size = 2;
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
            size = 4;
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            size = 8;
            break;
        case PrimitiveType::Single:
            // Narrowed to float first, because a Single is stored as the four-byte pattern of a
            // float and not as part of a double's pattern.
            bits = std::bit_cast<std::uint32_t>(static_cast<float>(value.real));
            size = 4;
            break;
        case PrimitiveType::Double:
            bits = std::bit_cast<std::uint64_t>(value.real);
            size = 8;
            break;
        default:
            // Nothing has been added to `out` yet. The caller, Kept, then lists the member's name
            // in notKept and the load goes on.
            return false;
    }
    // Lowest byte first, as the stream stores numbers: an Int32 of 258 becomes 02 01 00 00.
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return true;
}

// Writes the list object, then its array, in which a repeated name is a reference to its first
// string. For "a", "b", "a" with first id 5, the capacity is 4 and the slots are string 5, string
// 6, a reference to 5 and one null.
void WriteItemList(NrbfWriter& out, const std::vector<std::string>& items, std::int32_t firstStringId) {
    const auto size = static_cast<std::int32_t>(items.size());
    const std::int32_t capacity = GrownCapacity(items.size());
    out.SystemClassWithMembersAndTypes(
        kListId, StringListType(),
        {MemberInfo::Of("_items", BinaryType::StringArray), PrimitiveMember("_size", PrimitiveType::Int32),
         PrimitiveMember("_version", PrimitiveType::Int32)});
    // The array follows as a record of its own, so the list only names its id here.
    out.MemberReference(kItemsArrayId);
    out.Int32(size);
    out.Int32(size);  // as if every item had been added once
    out.ArraySingleString(kItemsArrayId, capacity);
    // The keys are views into `items`, so no text is copied; the vector must stay unchanged while
    // the map is in use.
    std::unordered_map<std::string_view, std::int32_t> written;
    std::int32_t nextId = firstStringId;
    for (const std::string& item : items) {
        // When the name is already in the map, emplace changes nothing and `it` points to the
        // earlier entry with its id. The counter moves only for new names, which leaves no gaps in
        // the ids.
        const auto [it, isNew] = written.emplace(item, nextId);
        if (isNew) {
            out.ObjectString(nextId++, item);
        } else {
            out.MemberReference(it->second);
        }
    }
    // The array was announced with `capacity` slots, so those past the last item have to be filled
    // with nulls.
    out.NullRun(capacity - size);
}

// --- reading ---------------------------------------------------------------------------------------------

using Nrbf::Object;
using Nrbf::Value;

// Reads the fourteen known members and then the unknown ones from a parsed graph. A method
// returning false has already put the reason into the error object, so callers just pass the false
// on. One resolver serves one record, because the text total runs on through all the members.
class RecordResolver {
public:
    RecordResolver(const Nrbf::Graph& graph, Nrbf::DecodeError& error, const SaveRecordLimits& limits)
        : graph_(graph), error_(error), limits_(limits) {}

    bool Resolve(Data& data) {
        const Object* root = graph_.Root();
        // Member() looks names up in an object's class metadata, so the kind is checked before it
        // is used; the list, dictionary and pair objects are treated the same way.
        if (root->kind != Object::Kind::Class) return Fail(*root, "the root object is not a class instance");
        root_ = root;
        // The chain stops at the first member that fails, which keeps that member's reason in the
        // error. Members read before it are already in `data`, so the caller must discard it on
        // false.
        return Bool("privacyPolicyAccepted", data.privacyPolicyAccepted) &&
               Int("currentLevel", data.currentLevel) && Int("allLevels", data.allLevels) &&
               Int("money", data.money) && Dictionary("skins", data.skins) &&
               Dictionary("select", data.select) && Dictionary("watch", data.watch) &&
               Bool("soundOn", data.soundOn) && Bool("hapticOn", data.hapticOn) && Items(data.haveItems) &&
               Int("saveNextID", data.saveNextID) && Int("savePreID", data.savePreID) &&
               Int("counter", data.counter) && Bool("firstStart", data.firstStart) && Kept(data);
    }

private:
    bool Fail(const Object& at, std::string reason) {
        error_.offset = at.offset;
        error_.reason = std::move(reason);
        return false;
    }

    // Members beyond the fourteen; of several with one name, the first counts, as for the fourteen.
    bool Kept(Data& data) {
        // Names and values are parallel: the value of memberNames[i] is values[i].
        const Nrbf::ClassMetadata& layout = *root_->metadata;
        std::vector<std::string_view> seen;
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            const std::string& name = layout.memberNames[i];
            if (IsRecordMember(name) || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
            seen.push_back(name);
            // A new KeptMember is of kind Null, so a null value needs no branch of its own below.
            KeptMember member;
            member.name = name;
            const Value& value = root_->values[i];
            bool keep = true;
            if (value.kind == Value::Kind::Reference) {
                const Object* target = graph_.Find(value.id);
                // A reference that leads to anything but a string, or to nothing at all, makes the
                // member one that is not kept; it does not fail the load.
                keep = target != nullptr && target->kind == Object::Kind::String;
                if (keep) {
                    member.kind = KeptMember::Kind::String;
                    member.text = target->text;
                }
            } else if (value.kind != Value::Kind::Null) {
                member.kind = KeptMember::Kind::Primitive;
                member.primitive = value.primitive;
                keep = PrimitiveBytes(value, member.bytes);
            }
            if (!keep) {
                data.notKept.push_back(name);
                continue;
            }
            // Name and text are counted just as EncodeDataWithinLimits counts them, so what is
            // accepted here is not refused for its text by the next save, provided the items have
            // not grown.
            if (!AddText(*root_, name.size() + member.text.size())) return false;
            data.kept.push_back(std::move(member));
        }
        return true;
    }

    const Value* Member(const Object& object, std::string_view name) const {
        // A negative index means that the class has no such member; callers get null and decide
        // what absence means.
        const int index = object.metadata->MemberIndex(name);
        return index < 0 ? nullptr : &object.values[static_cast<std::size_t>(index)];
    }

    // The object a reference names, or null after reporting why there is none.
    const Object* Deref(const Value& value, std::string_view what) {
        // Used for haveItems, where a dangling reference fails the load. Code that tolerates one
        // calls graph_.Find directly.
        const Object* target = graph_.Find(value.id);
        if (target == nullptr)
            Fail(*root_, std::string(what) + " refers to object " + std::to_string(value.id) +
                             ", which the stream never defines");
        return target;
    }

    bool Bool(const char* name, bool& out) {
        const Value* value = Member(*root_, name);
        // An absent member is no error: `out` keeps the default it had in the fresh record. A
        // member that is present with another type does fail the load.
        if (value == nullptr) return true;
        if (value->kind != Value::Kind::Boolean)
            return Fail(*root_, std::string("member ") + name + " is not a Boolean");
        out = value->boolean;
        return true;
    }

    bool Int(const char* name, std::int32_t& out) {
        const Value* value = Member(*root_, name);
        if (value == nullptr) return true;
        // The value is checked before the cast, which would otherwise change it: 3,000,000,000 is
        // refused and does not turn into a negative number.
        if (value->kind != Value::Kind::Integer || value->integer < INT32_MIN || value->integer > INT32_MAX)
            return Fail(*root_, std::string("member ") + name + " is not a 32-bit integer");
        out = static_cast<std::int32_t>(value->integer);
        return true;
    }

    bool AddText(const Object& at, std::size_t bytes) {
        // The total covers items, dictionary entries and kept members together, so the limit holds
        // for the record as a whole and not for each member.
        textBytes_ += bytes;
        if (textBytes_ <= limits_.maxTextBytes) return true;
        return Fail(at,
                    "the record holds more than " + std::to_string(limits_.maxTextBytes) + " bytes of text");
    }

    bool Items(std::vector<std::string>& out) {
        const Value* value = Member(*root_, "haveItems");
        if (value == nullptr) return true;
        out.clear();
        if (value->kind == Value::Kind::Null) return true;  // a null list is read as an empty one
        if (value->kind != Value::Kind::Reference) return Fail(*root_, "member haveItems is not a list");
        const Object* list = Deref(*value, "haveItems");
        if (list == nullptr) return false;
        // A bare array is accepted in place of a list object; it has no _size, so all its slots
        // are read.
        if (list->kind == Object::Kind::Array) return ItemSlots(*list, list->values.size(), out);
        if (list->kind != Object::Kind::Class) return Fail(*list, "member haveItems is not a list");
        const Value* items = Member(*list, "_items");
        const Value* size = Member(*list, "_size");
        if (items == nullptr || size == nullptr || size->kind != Value::Kind::Integer || size->integer < 0)
            return Fail(*list, "the haveItems list lacks _items or a valid _size");
        // A null array is valid only for an empty list; with a size above zero, items would be
        // missing.
        if (items->kind == Value::Kind::Null) {
            if (size->integer == 0) return true;
            return Fail(*list, "the haveItems list has a size but no items");
        }
        if (items->kind != Value::Kind::Reference) return Fail(*list, "_items of haveItems is not an array");
        const Object* array = Deref(*items, "haveItems._items");
        if (array == nullptr) return false;
        if (array->kind != Object::Kind::Array) return Fail(*array, "_items of haveItems is not an array");
        // The cast to unsigned is sound because a negative _size was refused above. Slots beyond
        // _size are spare capacity and are not read: with 4 slots and a _size of 3, the fourth is
        // ignored.
        if (static_cast<std::uint64_t>(size->integer) > array->values.size())
            return Fail(*list, "the haveItems list claims " + std::to_string(size->integer) +
                                   " items but holds " + std::to_string(array->values.size()) + " slots");
        return ItemSlots(*array, static_cast<std::size_t>(size->integer), out);
    }

    // The first `count` slots of an array of strings. Null items have no name and are left out.
    bool ItemSlots(const Object& array, std::size_t count, std::vector<std::string>& out) {
        // Checked before the reserve, so an excessive count costs no memory. Null slots count
        // towards this limit although they add no item.
        if (count > limits_.maxItemCount)
            return Fail(array,
                        "haveItems holds more than " + std::to_string(limits_.maxItemCount) + " items");
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Value& slot = array.values[i];
            if (slot.kind == Value::Kind::Null) continue;
            const auto notAString = [&] {
                return Fail(array, "item " + std::to_string(i) + " of haveItems is not a string");
            };
            if (slot.kind != Value::Kind::Reference) return notAString();
            const Object* item = Deref(slot, "an item of haveItems");
            if (item == nullptr) return false;
            if (item->kind != Object::Kind::String) return notAString();
            // The text is counted for every slot, even when slots share one string object, since
            // each gets its own copy in `out`. A thousand references to one string of 2,000 bytes
            // make 2,000,000 bytes, over the default limit of 1,048,576.
            if (!AddText(array, item->text.size())) return false;
            out.push_back(item->text);
        }
        return true;
    }

    // Members 5 to 7 are not the game's business: whatever shape they have, only entries that look like
    // key-value pairs with a string key are taken, and nothing in them fails the load.
    bool Dictionary(const char* name, std::optional<DictionaryEntries>& out) {
        const Value* value = Member(*root_, name);
        // An absent or null member leaves `out` without a value. A reference gives it an entry
        // list, which stays empty when the target does not have the expected shape.
        out.reset();
        if (value == nullptr || value->kind != Value::Kind::Reference) return true;
        out.emplace();
        const Object* dictionary = graph_.Find(value->id);
        if (dictionary == nullptr || dictionary->kind != Object::Kind::Class) return true;
        const Value* pairs = Member(*dictionary, "KeyValuePairs");
        const Object* array =
            pairs != nullptr && pairs->kind == Value::Kind::Reference ? graph_.Find(pairs->id) : nullptr;
        if (array == nullptr || array->kind != Object::Kind::Array) return true;
        for (const Value& slot : array->values) {
            const Object* pair = slot.kind == Value::Kind::Reference ? graph_.Find(slot.id) : nullptr;
            // A slot that is no pair object is skipped, and the entries around it are still taken.
            if (pair == nullptr || pair->kind != Object::Kind::Class) continue;
            const Value* key = Member(*pair, "key");
            const Value* entry = Member(*pair, "value");
            const Object* keyText =
                key != nullptr && key->kind == Value::Kind::Reference ? graph_.Find(key->id) : nullptr;
            if (keyText == nullptr || keyText->kind != Object::Kind::String || entry == nullptr) continue;
            DictionaryValue converted = Convert(*entry);
            const auto* text = std::get_if<std::string>(&converted);
            // Keys and string values count towards the shared text total, and going over it does
            // end the load. The sizes are read here, before `converted` is moved into the list.
            if (!AddText(*array, keyText->text.size() + (text != nullptr ? text->size() : 0))) return false;
            out->emplace_back(keyText->text, std::move(converted));
        }
        return true;
    }

    // Integers of every width come out as 64-bit. Null, values of other kinds and references to
    // anything but a string become monostate, so the entry keeps its key but has no value.
    DictionaryValue Convert(const Value& value) const {
        switch (value.kind) {
            case Value::Kind::Boolean:
                return value.boolean;
            case Value::Kind::Integer:
                return value.integer;
            case Value::Kind::Reference: {
                const Object* target = graph_.Find(value.id);
                if (target != nullptr && target->kind == Object::Kind::String) return target->text;
                return std::monostate{};
            }
            default:
                return std::monostate{};
        }
    }

    // The resolver holds references only, so graph, error and limits must outlive it; DecodeData
    // uses it within a single expression.
    const Nrbf::Graph& graph_;
    Nrbf::DecodeError& error_;
    const SaveRecordLimits& limits_;
    const Object* root_ = nullptr;
    std::size_t textBytes_ = 0;
};

}  // namespace

// Writes the header and library, the class with its member list and values, and last the list
// object that haveItems refers to. The values must follow the order of DataMembers, with the kept
// members behind them.
std::vector<std::uint8_t> EncodeData(const Data& data) {
    NrbfWriter out;
    out.Header(kRootId);
    out.Library(kLibraryId, kLibraryName);
    std::vector<MemberInfo> members = DataMembers();
    for (const KeptMember& member : data.kept) members.push_back(KeptMemberInfo(member));
    out.ClassWithMembersAndTypes(kRootId, "StandardAssets.Data", members, kLibraryId);
    out.Boolean(data.privacyPolicyAccepted);
    out.Int32(data.currentLevel);
    out.Int32(data.allLevels);
    out.Int32(data.money);
    // These three nulls stand for skins, select and watch; they hold the places of the declared
    // members.
    out.ObjectNull();
    out.ObjectNull();
    out.ObjectNull();
    out.Boolean(data.soundOn);
    out.Boolean(data.hapticOn);
    // A forward reference: the list with this id is written by WriteItemList, after all the values
    // of the class.
    out.MemberReference(kListId);
    out.Int32(data.saveNextID);
    out.Int32(data.savePreID);
    out.Int32(data.counter);
    out.Boolean(data.firstStart);
    // WriteKeptValues advances this counter. With two kept strings they take 5 and 6, and the
    // first item name gets 7.
    std::int32_t nextId = kFirstStringId;
    WriteKeptValues(out, data.kept, nextId);
    WriteItemList(out, data.haveItems, nextId);
    out.MessageEnd();
    return out.TakeBytes();
}

bool EncodeDataWithinLimits(const Data& data, std::size_t maxFileBytes, std::vector<std::uint8_t>& out,
                            std::string& error, const SaveRecordLimits& limits) {
    // The item count and text are checked before encoding, so a record that is far too large is
    // refused without building its stream.
    if (data.haveItems.size() > limits.maxItemCount) {
        error = "the record has " + std::to_string(data.haveItems.size()) + " owned items, more than the " +
                std::to_string(limits.maxItemCount) + " items a save may hold";
        return false;
    }
    std::size_t textBytes = 0;
    // Repeated names are added each time, though the stream holds their text once, because the
    // reader counts them for every slot.
    for (const std::string& item : data.haveItems) textBytes += item.size();
    for (const KeptMember& member : data.kept) textBytes += member.name.size() + member.text.size();
    if (textBytes > limits.maxTextBytes) {
        error = "the record has " + std::to_string(textBytes) + " bytes of item names, more than the " +
                std::to_string(limits.maxTextBytes) + " a save may hold";
        return false;
    }
    // The encoded size also includes type names and record headers, so it is known only after
    // encoding.
    std::vector<std::uint8_t> bytes = EncodeData(data);
    if (bytes.size() > maxFileBytes) {
        error = "the record takes " + std::to_string(bytes.size()) + " bytes, more than the " +
                std::to_string(maxFileBytes) + " a save file may have";
        return false;
    }
    // `out` is changed only on success, so a caller can try again with a smaller record and the
    // same vector.
    out = std::move(bytes);
    return true;
}

bool DecodeData(std::span<const std::uint8_t> bytes, Data& data, Nrbf::DecodeError& error,
                const SaveRecordLimits& limits) {
    Nrbf::Graph graph;
    if (!Nrbf::ReadGraph(bytes, graph, error)) return false;
    // The record is built in a local and handed over only when complete; on failure `data` stays
    // as the caller had it.
    Data decoded;
    if (!RecordResolver(graph, error, limits).Resolve(decoded)) return false;
    data = std::move(decoded);
    return true;
}

Data CaptureData() {
    using GenoSprint::EndItemState;
    // The dictionaries and notKept are not filled from anywhere. A member that a load could not
    // keep is therefore missing from the next save.
    Data data;
    data.privacyPolicyAccepted = Values::privacyPolicyAccepted;
    data.currentLevel = Values::currentLevel;
    data.allLevels = Values::allLevels;
    data.money = Values::money;
    data.soundOn = Values::soundOn;
    data.hapticOn = Values::hapticOn;
    data.haveItems = EndItemState::haveItems;
    data.saveNextID = EndItemState::saveNextID;
    data.savePreID = EndItemState::savePreID;
    data.counter = EndItemState::counter;
    data.firstStart = Values::firstStart;
    data.kept = KeptMembers::members;
    return data;
}

namespace {

std::int32_t Bounded(const char* member, std::int32_t value, std::int32_t min, std::int32_t max) {
    // Values at the limits pass silently. Money of -5 becomes 0, with a warning that names both
    // numbers.
    const std::int32_t bounded = std::clamp(value, min, max);
    if (bounded != value)
        engine::Log::Warning(std::string("SA: save member ") + member + " is " + std::to_string(value) +
                             ", outside " + std::to_string(min) + " to " + std::to_string(max) + "; " +
                             std::to_string(bounded) + " is used");
    return bounded;
}

}  // namespace

void BoundSavedNumbers(Data& data) {
    using Bounds = SavedNumberBounds;
    // The lower bound is 0 for all four numbers. A currentLevel of 2,000,000 is brought down to
    // 1,000,000, while allLevels may go up to 1,000,000,000.
    data.currentLevel = Bounded("currentLevel", data.currentLevel, 0, Bounds::kMostLevels);
    data.allLevels = Bounded("allLevels", data.allLevels, 0, Bounds::kMostLevelStarts);
    data.money = Bounded("money", data.money, 0, Bounds::kMostMoney);
    data.counter = Bounded("counter", data.counter, 0, Bounds::kMostLevels);
}

void ApplyData(const Data& data) {
    using GenoSprint::EndItemState;
    Values::privacyPolicyAccepted = data.privacyPolicyAccepted;
    Values::currentLevel = data.currentLevel;
    Values::allLevels = data.allLevels;
    Values::money = data.money;
    EndItemState::haveItems = data.haveItems;
    EndItemState::saveNextID = data.saveNextID;
    EndItemState::savePreID = data.savePreID;
    EndItemState::counter = data.counter;
    Values::soundOn = data.soundOn;
    Values::hapticOn = data.hapticOn;
    Values::firstStart = data.firstStart;
    // Replaced as a whole, even by an empty list, so that members kept from an earlier load do not
    // end up in saves of this record.
    KeptMembers::members = data.kept;
    // The names are only logged and not stored. This is the point where the loss can be reported,
    // since CaptureData does not know of them later.
    for (const std::string& name : data.notKept)
        engine::Log::Warning("SA: save member " + name +
                             " holds an object this version cannot keep; the next save leaves it out");
}

}  // namespace StandardAssets
