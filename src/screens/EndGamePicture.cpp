/*
 * Draws a named content picture in a single image widget. Create makes the image with one empty
 * text child; Show looks the name up in GameContent, picks a sprite or a plain tint, and fills
 * that child with the glyph only when there is no sprite.
 */
#include "screens/EndGamePicture.h"

#include "kit/KitStyle.h"
#include "kit/PictureTiles.h"
#include "kit/ScreenKit.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BossPortrait.h"

Image* EndGamePicture::Create(GameObject* parent, const std::string& name, float size, float x,
                              float y) {
    GameObject* o = ScreenKit::Widget(parent, name, {0.5f, 1}, {x, y}, {size, size});
    auto* image = o->AddComponent<Image>();
    image->cornerRadius = size * 0.2f;
    image->raycastTarget = false;
    ScreenKit::Label(o, "", size * 0.3f, {0.5f, 0.5f}, {0, 0}, {size, size * 0.5f});
    return image;
}

void EndGamePicture::Show(Image* image, const std::string& picture) {
    if (!image) return;
    const PictureData* data = GameContent::instance().FindPicture(picture);
    // A painted picture (a symbol, a boss drawn from its model) brings its
    // own tile; the others are a plain tile with their glyph.
    image->sprite = !data                 ? nullptr
                    : data->model.empty() ? PictureTiles::Get(*data)
                                          : BossPortrait::Get(*data);
    // A sprite is tinted white to keep its own colours; without one the tile takes the picture's
    // background, or grey for an unknown name.
    image->color = image->sprite ? Color::white() : data ? data->background : KitStyle::kGrey;
    if (Text* glyph = image->gameObject()->GetComponentInChildren<Text>(true)) {
        glyph->text = data && !image->sprite ? data->glyph : "";
        glyph->color = data ? data->color : Color::white();
    }
}
