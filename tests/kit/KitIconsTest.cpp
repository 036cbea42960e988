/*
 * Judges the painted icons by their pixels: alpha coverage tells a drawn picture from an empty or
 * solid one, and alpha on the outer rim shows one that runs over its edge. Rank badges get the rim
 * check too, plus distinct colours and clamping.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/KitIcons.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {
// Mean alpha over the whole texture: half the pixels at 1 and the rest at 0 give 0.5.
float Coverage(const Texture2D& t) {
    double sum = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) sum += t.GetPixel(x, y).a;
    return float(sum / (t.width() * t.height()));
}

// One index walks all four sides, so the texture has to be square: at 64 by 32 it would ask for
// rows past the last.
float BorderAlpha(const Texture2D& t) {
    float most = 0;
    for (int i = 0; i < t.width(); ++i)
        most = std::max({most, t.GetPixel(i, 0).a, t.GetPixel(i, t.height() - 1).a,
                         t.GetPixel(0, i).a, t.GetPixel(t.width() - 1, i).a});
    return most;
}
}  // namespace

TEST(KitIcons, EveryIconIsDrawnWhole) {
    for (int i = 0; i < KitIcons::kCount; ++i) {
        auto sprite = KitIcons::Get(static_cast<KitIcon>(i));
        ASSERT_TRUE(sprite && sprite->texture) << "icon " << i;
        EXPECT_EQ(KitIcons::Get(static_cast<KitIcon>(i)), sprite) << "painted once";
        float cover = Coverage(*sprite->texture);
        EXPECT_GT(cover, 0.12f) << "icon " << i << " is nearly empty";
        EXPECT_LT(cover, 0.9f) << "icon " << i << " is a block";
        EXPECT_LT(BorderAlpha(*sprite->texture), 0.05f) << "icon " << i << " is cut at the edge";
    }
    for (int rank = 0; rank < KitIcons::kRanks; ++rank) {
        auto badge = KitIcons::RankBadge(rank);
        EXPECT_LT(BorderAlpha(*badge->texture), 0.05f);
        for (int other = 0; other < rank; ++other)
            EXPECT_FALSE(KitIcons::RankColor(rank) == KitIcons::RankColor(other));
    }
    EXPECT_EQ(KitIcons::RankBadge(42), KitIcons::RankBadge(9)) << "ranks past the last are clamped";
}
