/*
 * Reads the end items from a JSON file into a list that always begins with a no-item entry.
 * LoadShippedEndItems fetches the bytes, ParseEndItems checks the document and ReadEntry checks
 * each entry, while BarImage turns image names into sprites, painting grey variants on demand.
 * Errors are logged, and the caller gets a usable list whatever the input.
 */
#include "rewards/EndItemContent.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "lab/DNA.h"
#include "lab/LabIcons.h"
#include "platform/content/JsonText.h"
#include "platform/content/JsonValue.h"
#include "platform/content/Resources.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace GenoSprint::EndItem {
namespace {

using Json = nlohmann::ordered_json;
using EndItem = EndItemManager::EndItem;

// One mebibyte, 1,048,576 bytes, is the limit passed to the file read.
constexpr std::size_t kMaxFileBytes = 1u << 20;
constexpr std::int32_t kMaxLevel = 9999;
constexpr std::string_view kIconPrefix = "icons/";
constexpr std::string_view kGreySuffix = "/grey";

void Bad(std::string_view file, const std::string& where, const std::string& what) {
    engine::Log::Error("End item content " + std::string(file) + ": " + where + ": " + what);
}

// The bar's empty part: the icon in the slate of an unlit screen, its light and shade kept.
std::shared_ptr<engine::Sprite> Greyed(const engine::Sprite& icon) {
    const engine::Texture& source = *icon.texture;
    auto texture = std::make_shared<engine::Texture>(source.width(), source.height(), true);
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    std::vector<engine::Color> pixels = source.pixels();
    for (engine::Color& c : pixels) {
        // The weights add up to 1, so light runs from 0 to 1 and v from 0.14 for black to 0.38 for
        // white. The larger factors for green and blue give the cool tint, and alpha is kept so
        // that the outline stays the same.
        const float light = 0.30f * c.r + 0.59f * c.g + 0.11f * c.b;
        const float v = 0.14f + 0.24f * light;
        c = {v, v * 1.04f, v * 1.12f, c.a};
    }
    texture->SetPixels(pixels);
    texture->Apply();
    return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> GreyIcon(DNA d) {
    // Each grey icon is painted once and kept for the life of the process. A missing icon or one
    // without pixels is not remembered, so a later call tries again.
    static std::array<std::shared_ptr<engine::Sprite>, kDnaCount> painted;
    auto& sprite = painted[static_cast<std::size_t>(d)];
    if (!sprite) {
        const std::shared_ptr<engine::Sprite> icon = LabIcons::Dna(d);
        if (!icon || !icon->texture || !icon->texture->hasPixels()) return nullptr;
        sprite = Greyed(*icon);
    }
    return sprite;
}

bool IsItemName(std::string_view name) {
    return TryParseEnum<DNA>(name).has_value();
}

// One image field: absent is no image; a name that is no bar image is reported and shows none.
std::shared_ptr<engine::Sprite> ReadImage(const Json& entry, const char* field, std::string_view file,
                                          const std::string& where) {
    const auto it = entry.find(field);
    if (it == entry.end()) return nullptr;
    if (!it->is_string()) {
        Bad(file, where, std::string("'") + field + "' is not a text");
        return nullptr;
    }
    std::shared_ptr<engine::Sprite> image = BarImage(it->get<std::string>());
    if (!image) Bad(file, where, std::string("'") + field + "' names no bar image: " + it->dump());
    return image;
}

// An absent flag is silently false; one of the wrong type is also false, but reported.
bool ReadFlag(const Json& entry, const char* field, std::string_view file, const std::string& where) {
    const auto it = entry.find(field);
    if (it == entry.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    Bad(file, where, std::string("'") + field + "' is not true or false; taken as false");
    return false;
}

// The entry, or nothing (reported) when it cannot stand for an item.
std::optional<EndItem> ReadEntry(const Json& entry, std::string_view file, const std::string& where) {
    if (!entry.is_object()) {
        Bad(file, where, "not an object");
        return std::nullopt;
    }
    // The name and unlock level are required, and a fault in either drops the entry. Flags and
    // images are optional, so a fault there is reported and the item survives.
    EndItem item;
    const auto name = entry.find("itemName");
    if (name == entry.end() || !name->is_string() || !IsItemName(name->get<std::string>())) {
        Bad(file, where, "'itemName' is not a DNA name or \"None\"");
        return std::nullopt;
    }
    item.itemName = name->get<std::string>();
    const auto level = entry.find("unlockLevel");
    // The number is written straight into the item before its range is tested; that does no harm,
    // because a failing item is discarded.
    if (level == entry.end() || !engine::JsonInteger(*level, item.unlockLevel) || item.unlockLevel < 0 ||
        item.unlockLevel > kMaxLevel) {
        Bad(file, where, "'unlockLevel' is not a whole number from 0 to " + std::to_string(kMaxLevel));
        return std::nullopt;
    }
    item.showTwice = ReadFlag(entry, "showTwice", file, where);
    item.isEpic = ReadFlag(entry, "isEpic", file, where);
    item.spriteBack = ReadImage(entry, "spriteBack", file, where);
    item.spriteFront = ReadImage(entry, "spriteFront", file, where);
    return item;
}

// Flags and images are not looked at: the name and level alone decide.
bool IsNoItem(const EndItem& item) {
    return item.itemName == "None" && item.unlockLevel == 0;
}

}  // namespace

// A name is the prefix, a DNA name and optionally the grey suffix. The prefix is cut first, then
// the suffix, and what remains must parse as a DNA other than None; anything else gives null.
std::shared_ptr<engine::Sprite> BarImage(std::string_view name) {
    if (!name.starts_with(kIconPrefix)) return nullptr;
    std::string_view dnaName = name.substr(kIconPrefix.size());
    const bool grey = dnaName.ends_with(kGreySuffix);
    if (grey) dnaName.remove_suffix(kGreySuffix.size());
    const std::optional<DNA> d = TryParseEnum<DNA>(dnaName);
    if (!d || *d == DNA::None) return nullptr;
    return grey ? GreyIcon(*d) : LabIcons::Dna(*d);
}

std::vector<EndItem> ParseEndItems(std::string_view text, std::string_view file) {
    std::vector<EndItem> items;
    Json doc;
    std::string error;
    // Points into doc once the checks pass, and stays null otherwise, which later tells a broken
    // document from a merely short list.
    const Json* list = nullptr;
    if (!engine::ParseJsonText(text, doc, error))
        Bad(file, "file", error);
    else if (!doc.is_object() || !doc.contains("endItems") || !doc["endItems"].is_array())
        Bad(file, "file", "not an object with an 'endItems' list");
    else
        list = &doc["endItems"];
    if (list != nullptr)
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "endItems[" + std::to_string(i) + "]";
            // A bad entry keeps its place as a no-item entry: the saved indices and the carousel's
            // containers behind it still match.
            items.push_back(ReadEntry((*list)[i], file, where).value_or(EndItem{}));
        }
    // Guarantees a first entry that stands for no item, even for an empty list. A list of A and B
    // becomes no item, A, B, which moves both up by one index. If the document itself was
    // rejected, that was already reported, so the entry is added without a second message.
    if (items.empty() || !IsNoItem(items.front())) {
        if (list != nullptr)
            Bad(file, "endItems[0]", "the list does not begin with the no-item entry; one is added");
        items.insert(items.begin(), EndItem{});
    }
    return items;
}

std::vector<EndItem> LoadShippedEndItems() {
    const std::string file = std::string(kEndItemsFile) + ".json";
    const engine::FileSystem::ReadResult read =
        engine::FileSystem::ReadAll(engine::Resources::root() + "/" + file, kMaxFileBytes);
    // An unreadable file still yields one entry, the same result as a rejected document.
    if (read.status != engine::FileSystem::ReadStatus::Ok) {
        engine::Log::Error("End item content " + file + ": cannot be read; the bar shows no item");
        return {EndItem{}};
    }
    return ParseEndItems(
        std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()), file);
}

}  // namespace GenoSprint::EndItem
