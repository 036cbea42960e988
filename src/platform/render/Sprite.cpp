/*
 * Builds sprites by filling in a shared struct; the whole-texture form works out the rect and
 * hands over to the general one. Both return null for a null texture.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    // The size is read here, before the pointer is moved away in the call below.
    Rect whole(0, 0, float(texture->width()), float(texture->height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f});
}
