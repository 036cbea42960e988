/*
 * Chooses what to render for a character skin and leaves the rendering to ModelPicture. Tile shows
 * a hat or shield by its first component and passes other skins, and indexes outside the list, to
 * Wearer. Wearer dresses a fighter, using skin 0 for such an index.
 */
#include "shops/SkinPicture.h"

#include <string>

#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/ModelPicture.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"

namespace {
// The fighter's own blue, so skins read the same as on the player.
constexpr Color kBody = Color::FromBytes(52, 120, 220);
}  // namespace

std::shared_ptr<Sprite> SkinPicture::Wearer(int32_t idCharSkin, Color background) {
    const GameContent& content = GameContent::instance();
    const auto& skins = content.listCharSkin;
    if (idCharSkin < 0 || static_cast<size_t>(idCharSkin) >= skins.size())
        return ModelPicture::Fighter(0, kBody, background);
    const int32_t m = skins[static_cast<size_t>(idCharSkin)].idMaterial;
    const auto& colours = content.gameManager.listColorsChar;
    // A material index outside the colour list, such as -1, keeps the fighter's own blue.
    const Color body =
        m >= 0 && static_cast<size_t>(m) < colours.size() ? colours[static_cast<size_t>(m)] : kBody;
    return ModelPicture::Fighter(idCharSkin, body, background);
}

std::shared_ptr<Sprite> SkinPicture::Tile(int32_t idCharSkin, Color background) {
    const auto& skins = GameContent::instance().listCharSkin;
    if (idCharSkin < 0 || static_cast<size_t>(idCharSkin) >= skins.size())
        return Wearer(idCharSkin, background);
    const Data_CharSkin& skin = skins[static_cast<size_t>(idCharSkin)];
    // A part that is a skin mesh is not shown alone, and a skin without components has nothing to
    // show, so both go on a fighter.
    const bool alone = (skin.type == CharSkin_Type::Hat || skin.type == CharSkin_Type::Shield) &&
                       !skin.listComponent.empty() && !skin.listComponent.front().isSkinMesh;
    if (!alone) return Wearer(idCharSkin, background);
    const CharSkin_Component part = skin.listComponent.front();
    ModelPicture::Shot shot;
    // The background is part of the key, so one skin on two differently coloured tiles gets two
    // pictures.
    shot.key = "skin-part:" + skin.keyID + ":" + std::to_string(background.r) + "," +
               std::to_string(background.g) + "," + std::to_string(background.b);
    shot.background = background;
    // The part is captured by value, so the builder does not depend on this call's locals.
    shot.build = [part](GameObject& stage) {
        Obj_3D* copy = Obj_3D::Create(part.obj_3D, stage.transform());
        // Without a model the stage stays empty.
        if (!copy) return;
        Transform* t = copy->transform();
        t->SetLocalPosition(part.pos_Skin_Offer);
        t->SetLocalEulerAngles(part.rot_Skin_Offer);
        t->SetLocalScale(Vector3::one() * part.sca_Skin_Offer);
        copy->Paint();
        copy->SetTexture(SkinTextures::Get(part.texture));
    };
    shot.eye = {0.4f, 0.6f, 1};
    shot.frameBounds = true;
    shot.faceLight = true;
    return ModelPicture::Get(shot);
}
