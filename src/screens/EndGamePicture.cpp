/*
 * Builds and repaints a picture tile whose only child text is its glyph. Create leaves that text
 * empty, and Show later finds it again through the hierarchy, so the caller keeps nothing but the
 * Image.
 */
#include "screens/EndGamePicture.h"

#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/KitStyle.h"
#include "screens/ScreenKit.h"

Image* EndGamePicture::Create(GameObject* parent, const std::string& name, float size, float x,
                              float y) {
    GameObject* o = ScreenKit::Widget(parent, name, {0.5f, 1}, {x, y}, {size, size});
    auto* image = o->AddComponent<Image>();
    // Proportions follow the size: a tile of 200 units gets corners of 40 and a glyph of 60.
    image->cornerRadius = size * 0.2f;
    image->raycastTarget = false;
    ScreenKit::Label(o, "", size * 0.3f, {0.5f, 0.5f}, {0, 0}, {size, size * 0.5f});
    return image;
}

void EndGamePicture::Show(Image* image, const std::string& picture) {
    // A null image is accepted and ignored, so callers need not test a widget that was not built.
    if (!image) return;
    const PictureData* data = GameContent::instance().FindPicture(picture);
    image->color = data ? data->background : KitStyle::kGrey;
    if (Text* glyph = image->gameObject()->GetComponentInChildren<Text>(true)) {
        // A portrait drawn from a model (the bosses) gets its title as the glyph.
        glyph->text = !data                                         ? ""
                      : data->glyph.empty() && !data->model.empty() ? "首领"
                                                                    : data->glyph;
        glyph->color = data ? data->color : Color::white();
    }
}
