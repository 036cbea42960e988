/*
 * Arms a fighter with weapons from the content and checks the colours and texture that reach the
 * weapon's renderer. Arm passes the fighter's id along with gun and skin, and both ids matter: an
 * opponent with skin 0 draws its colours from the custom palette, while the other tested pairs
 * take the skin's own list. The last test checks that rearming leaves a single weapon in hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "ModelWorld.h"
#include "match/Leader.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/CharacterModel.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"

namespace {

int PaletteIndex(const std::vector<Color>& palette, Color c) {
    for (size_t i = 0; i < palette.size(); ++i)
        if (palette[i] == c) return static_cast<int>(i);
    // A colour outside the palette enters the seen sets as -1, which makes their comparison fail.
    return -1;
}

void Arm(Leader& f, int32_t gun, int32_t skin) {
    const WeaponData& w = GameContent::instance().listWeapon.at(static_cast<size_t>(gun));
    f.characterModel->SetWeaponModel(w.rightHandObject, f.color, gun, skin, f.idChar);
}

}  // namespace

// An opponent with skin 0 paints every slot from the tame first half of the
// custom palette; only the weapon's bright slot may take the loud half.
TEST(WeaponModel, OpponentWithSkinZeroDrawsItsColours) {
    ModelWorld world;
    auto& palette = GameContent::instance().gameManager.listColors_SkinCustom;
    // Fixes the halves: 0 to 3 are the tame colours and 4 to 7 the loud ones.
    palette.resize(8);
    const int32_t gun = 3;  // three slots, the blade (1) is the bright one
    ASSERT_EQ(GameContent::instance().listWeapon[gun].idMat_Bright, 1);
    Leader* f = world.Spawn(1, 0);
    std::set<int> seen[3];
    // Each arming draws colours afresh, so many rounds are needed to see them all: with even
    // draws, the chance of missing one of eight in 300 rounds is about 8 x (7/8)^300, or 3e-17.
    for (int k = 0; k < 300; ++k) {
        Arm(*f, gun, 0);
        Obj_3D& model = *f->characterModel->weaponModel;
        ASSERT_EQ(model.slotCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            Color shown = f->characterModel->weaponRenderer->sharedMaterials()[i]->color();
            EXPECT_EQ(shown, model.listColor[i]);
            seen[i].insert(PaletteIndex(palette, shown));
        }
    }
    for (size_t slot : {0u, 2u}) EXPECT_EQ(seen[slot], (std::set<int>{0, 1, 2, 3})) << slot;
    EXPECT_EQ(seen[1], (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

struct SkinCase {
    const char* what;
    int32_t idChar;
    int32_t idSkin;
};

void PrintTo(const SkinCase& c, std::ostream* os) {
    *os << c.what;
}

class WeaponSkinColours : public testing::TestWithParam<SkinCase> {};

// Every weapon in hand shows its skin's colour per slot and the skin's
// texture; the thrown copies read them from `weaponRenderer`.
TEST_P(WeaponSkinColours, RendererSlotsTakeTheSkinColours) {
    const SkinCase& c = GetParam();
    ModelWorld world;
    // Taken by reference because skin 0 is overwritten below; red grows by 0.1 per slot, 0.1 then
    // 0.2, so swapped slots would be noticed.
    auto& weapons = GameContent::instance().listWeapon;
    // The player's own colours live in skin 0 once the save is loaded.
    for (WeaponData& w : weapons)
        for (size_t i = 0; i < w.listSkin[0].listColor.size(); ++i)
            w.listSkin[0].listColor[i] = Color(0.1f * static_cast<float>(i + 1), 0.2f, 0.3f);
    Leader* f = world.Spawn(c.idChar, 0);
    // One fighter goes through all the weapons, so each arming after the first must also replace
    // the one before.
    for (size_t gun = 0; gun < weapons.size(); ++gun) {
        Arm(*f, static_cast<int32_t>(gun), c.idSkin);
        const WeaponSkinData& skin = weapons[gun].listSkin[static_cast<size_t>(c.idSkin)];
        MeshRenderer* r = f->characterModel->weaponRenderer.get();
        ASSERT_NE(r, nullptr) << weapons[gun].keyID;
        EXPECT_EQ(r->transform()->parent(), f->characterModel->weapon->transform());
        EXPECT_EQ(SlotColors(r->sharedMaterials()), skin.listColor) << weapons[gun].keyID;
        EXPECT_EQ(r->sharedMaterials()[0]->mainTexture(), SkinTextures::Get(skin.texture));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponSkinColours,
                         testing::Values(SkinCase{"player with its own colours", 0, 0},
                                         SkinCase{"player with a plain skin", 0, 2},
                                         SkinCase{"opponent with a plain skin", 4, 1},
                                         SkinCase{"opponent with a textured skin", 2, 3}));

TEST(WeaponModel, ANewWeaponReplacesTheOldOne) {
    ModelWorld world;
    Leader* f = world.Spawn(0, 0);
    Arm(*f, 0, 1);
    // A Ref turns false once its object is destroyed, which is how the old model's end is
    // observed.
    Ref<Obj_3D> first = f->characterModel->weaponModel;
    Arm(*f, 4, 1);
    // Before the frame runs the old weapon may still be a child, but must already be inactive;
    // afterwards just the new one is left.
    EXPECT_EQ(ActiveChildren(f->characterModel->weapon->transform()), 1);
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(f->characterModel->weapon->transform()->childCount(), 1);
    EXPECT_EQ(f->characterModel->weaponRenderer->gameObject()->name(),
              GameContent::instance().listWeapon[4].rightHandObject);
}
