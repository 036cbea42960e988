#include "shops/SkinPicture.h"

#include "kit/KitIcons.h"
#include "persistence/GameContent.h"

std::shared_ptr<Sprite> SkinPicture::Tile(int32_t idCharSkin) {
    const auto& skins = GameContent::instance().listCharSkin;
    if (idCharSkin < 0 || static_cast<size_t>(idCharSkin) >= skins.size())
        return KitIcons::Get(KitIcon::Shirt);
    switch (skins[static_cast<size_t>(idCharSkin)].type) {
        case CharSkin_Type::Hat:
            return KitIcons::Get(KitIcon::Crown);
        case CharSkin_Type::Shield:
            return KitIcons::Get(KitIcon::Shield);
        case CharSkin_Type::Set:
            return KitIcons::Get(KitIcon::Star);
        default:
            return KitIcons::Get(KitIcon::Shirt);
    }
}
