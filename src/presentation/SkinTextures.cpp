/*
 * Paints content textures on first request and hands out the same picture afterwards. Get looks in
 * its cache, then Build picks a painter by pattern: stripes, dots and checks come from the texture
 * factory, zigzag and noise are painted here pixel by pixel. The result depends only on the
 * texture's data, and callers share it, so a change made to one returned picture shows wherever it
 * is used.
 */
#include "presentation/SkinTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "persistence/GameContent.h"
#include "platform/engine/Debug.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureFactory.h"

namespace {

constexpr int kSize = 64;  // pixels a side: the patterns are a few cells across

// Calls `colorAt(x, y)` once per pixel, row by row, and applies the finished picture once at the
// end.
template <class F>
std::shared_ptr<Texture2D> Paint(F&& colorAt) {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) t->SetPixel(x, y, colorAt(x, y));
    t->Apply();
    return t;
}

// A fixed hash of the cell, so the camouflage is the same on every run.
float CellNoise(int x, int y) {
    // The arithmetic is unsigned because its overflow wraps by definition, while signed overflow
    // would be undefined. The low 16 bits of the result are scaled to [0, 1].
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Blotches: smoothed cell noise, thresholded into two colours.
std::shared_ptr<Texture2D> Noise(Color a, Color b, int cells) {
    // With 8 cells a cell is 8 pixels wide, so x = 12 gives fx = 1.5: cell 1, halfway towards cell
    // 2.
    const float cell = static_cast<float>(kSize) / static_cast<float>(cells);
    return Paint([&](int x, int y) {
        float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
        int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        // The modulo makes the last cell blend into cell 0, so the pattern meets itself without a
        // seam when the texture repeats.
        auto at = [&](int i, int j) { return CellNoise((x0 + i) % cells, (y0 + j) % cells); };
        float top = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
        float bottom = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
        return bottom + (top - bottom) * ty > 0.5f ? a : b;
    });
}

std::shared_ptr<Texture2D> Zigzag(Color a, Color b, int count) {
    const float period = static_cast<float>(kSize) / static_cast<float>(count);
    return Paint([&](int x, int y) {
        // `phase` runs 0 to 1 across one tooth and `offset` rises to half a period and falls back.
        // With count 4 the period is 16 pixels: x = 4 and x = 12 both give offset 4, and x = 8
        // gives the peak of 8. Bands are half a period high, so at y = 0 the colour is a at x = 4
        // and b at x = 8.
        float phase = std::fmod(static_cast<float>(x), period) / period;
        float offset = (phase < 0.5f ? phase : 1 - phase) * period;
        int band = static_cast<int>((static_cast<float>(y) + offset) * 2 / period);
        return band % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture2D> Build(const TextureData& data) {
    // Rounded to a whole number so that the pattern repeats evenly, and at least 1 because the
    // painters here divide by it: a tiling of 0.3 still gives 1.
    const int count = std::max(1, static_cast<int>(std::lround(data.tiling)));
    switch (data.pattern) {
        case TextureData::Pattern::Stripes:
            return TextureFactory::Stripes(data.colorA, data.colorB, count, true, kSize);
        case TextureData::Pattern::Dots:
            return TextureFactory::Dots(data.colorA, data.colorB, count, kSize);
        case TextureData::Pattern::Checker:
            return TextureFactory::Checks(data.colorA, data.colorB, count, kSize);
        case TextureData::Pattern::Zigzag:
            return Zigzag(data.colorA, data.colorB, count);
        case TextureData::Pattern::Noise:
            return Noise(data.colorA, data.colorB, count * 2);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture2D> SkinTextures::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Texture2D> texture;
    if (const TextureData* data = GameContent::instance().FindTexture(name)) {
        texture = Build(*data);
        texture->name = std::string(name);
    } else {
        Debug::LogError("No texture named " + std::string(name));
    }
    // A null for an unknown name is stored too, which is why the error is logged only on the first
    // request.
    cache.emplace(std::string(name), texture);
    return texture;
}
