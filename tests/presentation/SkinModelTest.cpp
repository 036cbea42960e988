/*
 * Dresses fighters in skins picked from the loaded content and checks where the parts hang, what
 * the body shows and which colour the fighter reports. Dressed does the common setup: spawn,
 * weapon, then skin. Two palettes are in play: listColorsChar for the body material and listColors
 * for the fighter's own color field. The tests then undress, swap skins, repaint with
 * ChangeMaterial or put on a boss hat, running a frame where destroyed parts must be gone.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"
#include "match/Leader.h"
#include "persistence/CharSkin_Component.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "presentation/CharacterModel.h"
#include "presentation/Obj_3D.h"
#include "presentation/SkinTextures.h"

namespace {

using Skeleton = CharSkin_Component::Skeleton;

// The first skin of a kind in the content, so the tests follow its order.
int32_t FirstSkin(CharSkin_Type type, bool forcedColour = false, bool textured = false) {
    const auto& skins = GameContent::instance().listCharSkin;
    // Skin 0 is skipped, as it means undressed. A match needs all three traits exactly as asked,
    // so the defaults find a skin with no colour of its own and no body texture, not just the
    // first of its type.
    for (size_t i = 1; i < skins.size(); ++i)
        if (skins[i].type == type && (skins[i].idMaterial >= 0) == forcedColour &&
            !skins[i].texure_Skin.empty() == textured)
            return static_cast<int32_t>(i);
    // The failure does not end the test: index 0 is returned so that the caller still has an entry
    // to look up.
    ADD_FAILURE() << "no such skin in the content";
    return 0;
}

// The index is stored on the fighter as well as passed to SetSkinModel, because a later
// ChangeMaterial with -99 works from the fighter's own skin. The weapon takes the fighter's colour
// before the skin can change it.
Leader* Dressed(ModelWorld& world, int32_t skin, int32_t idMaterial = 3) {
    Leader* f = world.Spawn(1, idMaterial);
    f->idCharSkin = skin;
    f->characterModel->SetWeaponModel("Weapon_axe", f->color, 0, 2, f->idChar);
    f->characterModel->SetSkinModel(skin);
    return f;
}

const GameManagerSettings& Palettes() {
    return GameContent::instance().gameManager;
}

}  // namespace

// Every kind of skin, then skin 0: no part is left and the body is the
// fighter's own palette colour, untextured.
TEST(SkinModel, SkinZeroUndressesEverything) {
    ModelWorld world;
    for (int32_t skin :
         {FirstSkin(CharSkin_Type::Hat), FirstSkin(CharSkin_Type::Shield),
          FirstSkin(CharSkin_Type::Pants), FirstSkin(CharSkin_Type::Set, true, true)}) {
        SCOPED_TRACE(GameContent::instance().listCharSkin[static_cast<size_t>(skin)].keyID);
        Leader* f = Dressed(world, skin, 4);
        CharacterModel& model = *f->characterModel;
        f->idCharSkin = 0;
        model.SetSkinModel(0);
        // Removed parts stay children until the frame ends, so childCount is checked after it.
        world.Frame();
        for (const SkinModel& point : model.listSkinModel) {
            EXPECT_FALSE(point.obj_3D);
            EXPECT_EQ(point.tran_Container->childCount(), 0);
            EXPECT_FALSE(point.skinMeshVisible());
        }
        EXPECT_EQ(model.body->color(), Palettes().listColorsChar[4]);
        EXPECT_EQ(model.body->mainTexture(), nullptr);
        EXPECT_EQ(f->color, Palettes().listColors[4]);
    }
}

TEST(SkinModel, PartsGoOnTheirAttachmentPoints) {
    ModelWorld world;
    const int32_t set = FirstSkin(CharSkin_Type::Set, true, false);
    Leader* f = Dressed(world, set);
    const auto& parts =
        GameContent::instance().listCharSkin[static_cast<size_t>(set)].listComponent;
    for (const CharSkin_Component& part : parts) {
        // The list is indexed by the skeleton value itself, so its order must follow those values.
        const SkinModel& point =
            f->characterModel->listSkinModel[static_cast<size_t>(part.skeleton)];
        ASSERT_TRUE(point.obj_3D);
        EXPECT_EQ(point.obj_3D->gameObject()->name(), part.obj_3D);
        EXPECT_EQ(point.obj_3D->transform()->localPosition(), part.pos_Skin);
        EXPECT_EQ(SlotColors(point.obj_3D->mesh3D->sharedMaterials()),
                  GameContent::instance().FindModel(part.obj_3D)->listColor);
    }
    const SkinModel& hips = f->characterModel->listSkinModel[Skeleton::Hips];
    EXPECT_FALSE(hips.skinMeshVisible());
    const int32_t pants = FirstSkin(CharSkin_Type::Pants);
    // Goes straight from the set to the pants, so this also covers replacing one skin by another;
    // pants show through the hips' skinned mesh.
    f->characterModel->SetSkinModel(pants);
    EXPECT_TRUE(hips.skinMeshVisible());
    EXPECT_EQ(hips.skinMesh3D->sharedMaterials()[0]->mainTexture(),
              SkinTextures::Get(GameContent::instance()
                                    .listCharSkin[static_cast<size_t>(pants)]
                                    .listComponent[0]
                                    .texture));
}

struct ForcedCase {
    const char* what;
    bool forcedColour;
    bool textured;
};

void PrintTo(const ForcedCase& c, std::ostream* os) {
    *os << c.what;
}

class SkinColour : public testing::TestWithParam<ForcedCase> {};

// A skin that forces a colour takes over the fighter's colour; with a
// texture the body shows it under white x 0.8.
TEST_P(SkinColour, ForcedColourAndTexture) {
    const ForcedCase& c = GetParam();
    ModelWorld world;
    // Forced cases look among the sets and the others among the hats, where the content is
    // expected to have such skins.
    const int32_t skin = FirstSkin(c.forcedColour ? CharSkin_Type::Set : CharSkin_Type::Hat,
                                   c.forcedColour, c.textured);
    const Data_CharSkin& data = GameContent::instance().listCharSkin[static_cast<size_t>(skin)];
    Leader* f = Dressed(world, skin, 3);
    // The palette index both colours are expected from: the skin's own if it forces one, else the
    // 3 the fighter was dressed with.
    const size_t shown = c.forcedColour ? static_cast<size_t>(data.idMaterial) : 3;
    EXPECT_EQ(f->color, Palettes().listColors[shown]);
    const Material& body = *f->characterModel->body;
    if (c.textured) {
        EXPECT_EQ(body.color(), Color::white() * 0.8f);
        ASSERT_NE(body.mainTexture(), nullptr);
        EXPECT_EQ(body.mainTexture(), SkinTextures::Get(data.texure_Skin));
    } else {
        EXPECT_EQ(body.color(), Palettes().listColorsChar[shown]);
        EXPECT_EQ(body.mainTexture(), nullptr);
    }
    // The match repaints with -99: the fighter's own skin, the same look.
    f->ChangeMaterial(false, -99);
    EXPECT_EQ(f->color, Palettes().listColors[shown]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinColour,
                         testing::Values(ForcedCase{"own colour kept", false, false},
                                         ForcedCase{"forced colour", true, false},
                                         ForcedCase{"forced colour and texture", true, true}));

// Dead: the skinned shorts turn grey, rigid parts and the weapon keep their
// colours, the body greys; alive again, all is back.
TEST(SkinModel, DeadGreysTheSkinnedParts) {
    ModelWorld world;
    Leader* f = Dressed(world, FirstSkin(CharSkin_Type::Pants), 0);
    CharacterModel& model = *f->characterModel;
    SkinModel& head = model.listSkinModel[Skeleton::Head];
    // A hat is added by hand so that a rigid part and the skinned shorts are worn together.
    head.AttachPart("Hat_cap", {}, {}, 1);
    const std::vector<Color> hat = head.obj_3D->listColor;
    const std::vector<Color> weapon = model.weaponModel->listColor;
    const Color alive = model.body->color();
    const auto& shorts = model.listSkinModel[Skeleton::Hips].skinMesh3D->sharedMaterials();

    f->ChangeMaterial(true, -99);
    EXPECT_EQ(shorts[0]->color(), Color::gray());
    EXPECT_EQ(SlotColors(head.obj_3D->mesh3D->sharedMaterials()), hat);
    EXPECT_EQ(SlotColors(model.weaponRenderer->sharedMaterials()), weapon);
    // The sum of the channel gaps measures how far a colour is from grey: (1, 0.5, 0) gives 1,
    // while (0.5, 0.5, 0.5) gives 0. The test asks for less colour, not for an exact shade.
    Color dead = model.body->color();
    EXPECT_LT(std::abs(dead.r - dead.g) + std::abs(dead.g - dead.b),
              std::abs(alive.r - alive.g) + std::abs(alive.g - alive.b));

    f->ChangeMaterial(false, -99);
    EXPECT_EQ(shorts[0]->color(), Color::white());
    EXPECT_EQ(model.body->color(), alive);
}

TEST(SkinModel, BossHatOnTheHead) {
    ModelWorld world;
    Leader* f = world.Spawn(1, 5);
    SkinModel& head = f->characterModel->listSkinModel[Skeleton::Head];
    const auto& bosses = GameContent::instance().listDataBoss;
    for (int32_t n : {0, 1}) {
        // No frame runs between the two hats, so one active child means that the earlier hat is
        // already switched off or detached when SetBossModel returns, not left until the frame
        // ends.
        f->characterModel->SetBossModel(n);
        const Data_Boss& boss = bosses[static_cast<size_t>(n)];
        ASSERT_TRUE(head.obj_3D);
        EXPECT_EQ(head.obj_3D->gameObject()->name(), boss.mesh_Hat);
        EXPECT_EQ(head.obj_3D->transform()->localScale(), Vector3::one() * boss.sca_Hat);
        EXPECT_EQ(ActiveChildren(head.tran_Container.get()), 1);
    }
    // -1 takes the hat off, again with no frame run before the check.
    f->characterModel->SetBossModel(-1);
    EXPECT_EQ(ActiveChildren(head.tran_Container.get()), 0);
}
