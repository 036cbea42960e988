#include <gtest/gtest.h>

#include "ModelWorld.h"
#include "persistence/GameContent.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "presentation/ModelPicture.h"

namespace {

// How many pixels of the picture are close to `c`.
int PixelsNear(const Sprite& picture, Color c) {
    const Texture2D& t = *picture.texture;
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const Color p = t.GetPixel(x, y);
            n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 0.05f;
        }
    return n;
}

}  // namespace

// Without a GPU the weapon's picture is the stand-in in the colours asked
// for, made once per weapon, skin and colours: a repainted skin 0 gets a
// new picture, the old colours keep theirs.
TEST(ModelPicture, WeaponPicturesFollowTheirColoursAndAreKept) {
    ModelWorld world;
    const Color red = Color::FromBytes(220, 30, 30), blue = Color::FromBytes(30, 60, 220);
    const Color tile = Color::FromBytes(80, 80, 90);
    auto redOne = ModelPicture::Weapon(2, 0, {red, red, red}, tile);
    auto blueOne = ModelPicture::Weapon(2, 0, {blue, blue, blue}, tile);
    ASSERT_TRUE(redOne && blueOne);
    EXPECT_GT(PixelsNear(*redOne, red), 100);
    EXPECT_EQ(PixelsNear(*redOne, blue), 0);
    EXPECT_GT(PixelsNear(*blueOne, blue), 100);
    EXPECT_EQ(ModelPicture::Weapon(2, 0, {red, red, red}, tile), redOne);
    EXPECT_NE(ModelPicture::Weapon(3, 0, {red, red, red}, tile), redOne);
    EXPECT_EQ(ModelPicture::Weapon(99, 0, {}, tile), nullptr);
}

// A skin's own colours are used when none are given.
TEST(ModelPicture, WeaponSkinWithoutColoursUsesItsOwn) {
    ModelWorld world;
    const WeaponSkinData& skin = GameContent::instance().listWeapon.at(1).listSkin.at(1);
    ASSERT_GE(skin.listColor.size(), 2u);
    auto picture = ModelPicture::Weapon(1, 1, {}, Color::black());
    ASSERT_TRUE(picture);
    EXPECT_GT(PixelsNear(*picture, skin.listColor[1]), 50);
}
