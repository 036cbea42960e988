/*
 * Works out a fighter's paint from its skin and colour index and hands it to the model. Apply
 * resolves the skin first, since a skin with its own material overrides the fighter's colour
 * index. It then paints the body, repaints the parts, and last copies the body's finished colour
 * and texture to the extra renderers.
 */
#include "match/FighterMaterials.h"

#include <memory>
#include <utility>

#include "match/CharacterBase.h"
#include "persistence/ActiveSettings.h"
#include "persistence/DataLoader.h"
#include "persistence/GameContent.h"
#include "persistence/GameModeId.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/CharacterModel.h"
#include "presentation/SkinTextures.h"

namespace {

// The extra renderers a fighter template may have: the second body shares
// the body material, the others copy its colour and texture into one slot.
void CopyToExtraRenderers(CharacterBase& f, const std::shared_ptr<Material>& body) {
    if (f.mesh3D_2) f.mesh3D_2->SetSharedMaterial(body);
    for (auto [renderer, slot] :
         {std::pair{f.mesh3D_3.get(), size_t{2}}, std::pair{f.mesh3D_Die.get(), size_t{0}},
          std::pair{f.mesh3D_Zombie.get(), size_t{0}}}) {
        // Slot 2 needs at least three materials; a renderer with fewer is left alone.
        if (!renderer || slot >= renderer->sharedMaterials().size()) continue;
        const std::shared_ptr<Material> m = renderer->materials()[slot];
        m->SetColor(body->color());
        m->SetMainTexture(body->mainTexture());
    }
}

}  // namespace

const GameManagerSettings& FighterMaterials::Palettes() {
    return ActiveSettings::Get();
}

void FighterMaterials::Apply(CharacterBase& f, bool isDead, int32_t idCharSkinFull) {
    const GameManagerSettings& palette = Palettes();
    const auto& skins = GameContent::instance().listCharSkin;
    // With -99, as GameManager::SetUpFighter passes, the fighter's own skin is used; -1 stays -1
    // and fails the range check below, which gives no skin.
    const int32_t s = idCharSkinFull < -5 ? f.idCharSkin : idCharSkinFull;
    const Data_CharSkin* skin =
        s >= 0 && static_cast<size_t>(s) < skins.size() ? &skins[static_cast<size_t>(s)] : nullptr;
    const bool forced = skin && skin->idMaterial >= 0;
    // A negative `idMaterial` turns into a huge size_t here, so the upper bound checks below
    // reject it too.
    const size_t colour = static_cast<size_t>(forced ? skin->idMaterial : f.idMaterial);
    if (colour < palette.listColors.size()) f.color = palette.listColors[colour];

    CharacterModel* model = f.characterModel.get();
    // `color` is already set at this point, so a fighter without a model still gets it.
    if (!model || !model->body) return;
    // A forced colour with a texture shows the texture nearly as painted.
    std::shared_ptr<Texture2D> texture = forced ? SkinTextures::Get(skin->texure_Skin) : nullptr;
    Color bodyColor = Color::white() * 0.8f;
    if (!texture)
        bodyColor = colour < palette.listColorsChar.size() ? palette.listColorsChar[colour]
                                                           : Color::white();
    model->PaintBody(bodyColor, texture, isDead);
    const bool zombieInZombieCity = f.idChar != 0 && DataLoader::gameSave &&
                                    DataLoader::gameSave->idMode == GameModeId::ZombieCity;
    if (!zombieInZombieCity) model->PaintParts(isDead);
    CopyToExtraRenderers(f, model->body);
}
