/*
 * Checks that each ability and upgrade icon is really painted and can be told from the others.
 * Symbol turns a picture into a mask of the pixels that differ from its bare tile, and Share
 * measures one mask or the difference between two. As the tile is taken out first, two icons
 * cannot pass as different by background colour alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "TestWorld.h"
#include "kit/IconCanvas.h"
#include "kit/PictureTiles.h"
#include "kit/ScreenKit.h"
#include "persistence/GameContent.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/EndGamePicture.h"

namespace {
// The pixels where a painted picture stands out from the bare tile of its
// colour: what its symbol shows.
std::vector<bool> Symbol(const Texture2D& painted, Color background) {
    IconCanvas canvas(PictureTiles::kSize);
    PictureTiles::PaintTile(canvas, background);
    std::shared_ptr<Texture2D> bare = canvas.ToTexture();
    std::vector<bool> mask;
    for (int y = 0; y < bare->height(); ++y)
        for (int x = 0; x < bare->width(); ++x) {
            Color a = painted.GetPixel(x, y), b = bare->GetPixel(x, y);
            mask.push_back(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) >
                           0.3f);
        }
    return mask;
}

// Without `b` this is the part of `a` that is set, with `b` the part in which the two differ: 12
// differing pixels out of 100 give 0.12. Both masks must have the same length, which holds as each
// has one entry per pixel of a bare tile.
float Share(const std::vector<bool>& a, const std::vector<bool>* b = nullptr) {
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += b ? a[i] != (*b)[i] : a[i];
    return float(n) / float(a.size());
}
}  // namespace

TEST(ContentPictures, EveryAbilityAndUpgradeShowsAPaintedIconOfItsOwn) {
    TestWorld world;
    std::string error;
    ASSERT_TRUE(GameContent::Load(ARENA_CONTENT_DIR, error)) << error;
    const GameContent& content = GameContent::instance();
    GameObject* canvas = ScreenKit::CreateCanvas("Canvas")->gameObject();
    Image* image = EndGamePicture::Create(canvas, "Icon", 120, 0, 0);
    const Text* glyph = image->gameObject()->GetComponentInChildren<Text>(true);
    std::vector<std::pair<std::string, std::vector<bool>>> seen;
    auto check = [&](const std::string& owner, const std::string& picture) {
        SCOPED_TRACE(owner);
        EndGamePicture::Show(image, picture);
        // A failed ASSERT leaves only this lambda, so the remaining icons are still checked, but
        // this one is not added to `seen`.
        ASSERT_TRUE(image->sprite && image->sprite->texture) << "a plain tile";
        EXPECT_EQ(glyph->text, "") << "a letter over the icon";
        std::vector<bool> symbol =
            Symbol(*image->sprite->texture, content.FindPicture(picture)->background);
        EXPECT_GT(Share(symbol), 0.08f) << "the tile is nearly bare";
        for (const auto& [other, mask] : seen)
            EXPECT_GT(Share(symbol, &mask), 0.05f) << "drawn like " << other;
        // Added after the comparison, so an icon is never held against itself and each pair is
        // compared once.
        seen.emplace_back(owner, std::move(symbol));
    };
    for (const Data_Ability& a : content.listAbility) check(a.name_Ability, a.icon);
    for (const Data_Property& p : content.listProperty) check(p.name_Property, p.icon);
}
