/*
 * Makes sprites from a texture area, a whole texture, vector artwork or a built-in name. Built-in
 * sprites come from one cache for the whole program, while the other forms give a new sprite on
 * each call.
 */
#include "platform/render/Sprite.h"

#include <map>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    // A zero or negative scale falls back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    // The size has to be read first, because the call below moves the texture away. A null texture
    // gives a default rectangle.
    Rect whole = texture
                     ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                     : Rect();
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::FromArt(std::string name, std::shared_ptr<const VectorArt> art) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->art = std::move(art);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::BuiltIn(std::string_view name) {
    // The transparent comparison lets find take a string_view without building a string.
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> shared;
    auto it = shared.find(name);
    if (it != shared.end()) return it->second;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->builtIn_ = HashName(name);
    shared.emplace(sprite->name, sprite);
    return sprite;
}

}  // namespace engine
