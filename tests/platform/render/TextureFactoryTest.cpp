/*
 * Checks that TextureFactory paints a picture from all the arguments that the pairs vary, and that
 * asking twice gives equal pixels in separate textures. Comparisons go through rawData(), so they
 * see the pixels and not the texture objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/Texture2D.h"
#include "platform/render/TextureFactory.h"

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

TEST(TextureFactory, APictureAskedForAgainIsTheSameButATextureOfItsOwn) {
    std::shared_ptr<Texture2D> first = TextureFactory::Checks(kRed, kBlue, 4, 32);
    // A copy by value, taken before SetPixel, so the green pixel cannot slip into the expected
    // bytes.
    const std::vector<uint8_t> painted = first->rawData();
    first->SetPixel(0, 0, kGreen);
    // Same arguments after the first texture was changed: pixels shared between the two would show
    // green at (0, 0) instead of the first colour.
    std::shared_ptr<Texture2D> again = TextureFactory::Checks(kRed, kBlue, 4, 32);
    EXPECT_NE(first.get(), again.get());
    EXPECT_EQ(again->rawData(), painted);
    EXPECT_EQ(again->GetPixel(0, 0), kRed);
}

// Pictures that differ in one thing they are painted from.
TEST(TextureFactory, EveryParameterOfAPictureCounts) {
    struct Pair {
        const char* what;
        std::shared_ptr<Texture2D> a, b;
    };
    // Sizes match within each pair, so a difference comes from the pixels and not from the length
    // of the data. The stripes and checks pair passes the same colours, count and size, so the
    // kind of picture must count too.
    const Pair pairs[] = {
        {"solid colour", TextureFactory::Solid(kRed), TextureFactory::Solid(kBlue)},
        {"stripe direction", TextureFactory::Stripes(kRed, kBlue, 2, true, 16),
         TextureFactory::Stripes(kRed, kBlue, 2, false, 16)},
        {"stripe count", TextureFactory::Stripes(kRed, kBlue, 2, true, 16),
         TextureFactory::Stripes(kRed, kBlue, 3, true, 16)},
        {"stripes or checks", TextureFactory::Stripes(kRed, kBlue, 2, true, 16),
         TextureFactory::Checks(kRed, kBlue, 2, 16)},
        {"check colours", TextureFactory::Checks(kRed, kBlue, 2, 16),
         TextureFactory::Checks(kBlue, kRed, 2, 16)},
        {"dot colour", TextureFactory::Dots(kRed, kBlue, 2, 16),
         TextureFactory::Dots(kRed, kGreen, 2, 16)},
        {"window glass", TextureFactory::Window(kRed, kBlue, 16),
         TextureFactory::Window(kRed, kGreen, 16)},
        {"corner radius", TextureFactory::RoundedRect(16, 16, 2),
         TextureFactory::RoundedRect(16, 16, 6)},
    };
    for (const Pair& p : pairs) EXPECT_NE(p.a->rawData(), p.b->rawData()) << p.what;
}

}  // namespace
