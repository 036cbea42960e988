/*
 * Paints each picture by asking a small function for the colour of every pixel, then applies it
 * once. The patterns differ only in that function, which works from integer pixel positions; some
 * set the filter or wrap mode on the finished texture.
 */
#include "platform/render/TextureFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture2D.h"

namespace {
// Loops over the texture's own size, not the requested one, since the constructor raises sizes
// below 1.
template <class F>
std::shared_ptr<Texture2D> Paint(int w, int h, F&& colorAt) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, colorAt(x, y));
    t->Apply();
    return t;
}
}  // namespace

std::shared_ptr<Texture2D> TextureFactory::Solid(Color color, int size) {
    return Paint(size, size, [&](int, int) { return color; });
}

std::shared_ptr<Texture2D> TextureFactory::Stripes(Color a, Color b, int count, bool vertical,
                                                   int size) {
    count = std::max(1, count);
    return Paint(size, size, [&](int x, int y) {
        int along = vertical ? x : y;
        // Twice `count` bands alternate between the colours. With size 64 and count 4 each band is
        // 8 pixels, so position 20 falls in band 2, which is even and gets `a`.
        return (along * count * 2 / size) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture2D> TextureFactory::Checks(Color a, Color b, int count, int size) {
    count = std::max(1, count);
    return Paint(size, size, [&](int x, int y) {
        // The parity of column plus row alternates the cells. With size 64 and count 4, pixel (20,
        // 5) is in cell (1, 0), sum 1, so it gets `b`.
        return ((x * count / size) + (y * count / size)) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture2D> TextureFactory::Dots(Color background, Color dot, int count, int size) {
    count = std::max(1, count);
    float cell = float(size) / count;
    return Paint(size, size, [&](int x, int y) {
        // Offset of the pixel's centre from the middle of its cell.
        float cx = std::fmod(x + 0.5f, cell) - cell / 2, cy = std::fmod(y + 0.5f, cell) - cell / 2;
        // The limit 0.09 is 0.3 squared, so a dot's radius is 0.3 of a cell: 4.8 pixels when the
        // cell is 16.
        return cx * cx + cy * cy < cell * cell * 0.09f ? dot : background;
    });
}

std::shared_ptr<Texture2D> TextureFactory::Window(Color wall, Color glass, int size) {
    auto t = Paint(size, size, [&](int x, int y) {
        // Both bounds are exclusive: at size 32 the pane covers pixels 9 to 23, and its lighter
        // part starts at row 17.
        bool inWindow = x > size / 4 && x < size * 3 / 4 && y > size / 4 && y < size * 3 / 4;
        // A lighter top half of the pane reads as a reflection.
        if (inWindow && y > size / 2) return Color::Lerp(glass, Color::white(), 0.3f);
        return inWindow ? glass : wall;
    });
    t->filterMode = FilterMode::Point;
    return t;
}

std::shared_ptr<Texture2D> TextureFactory::RoundedRect(int width, int height, int radius) {
    // Half the shorter side is the limit; a larger radius would cross the bounds of the clamps
    // below.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto t = Paint(width, height, [&](int x, int y) {
        float px = x + 0.5f, py = y + 0.5f;
        // The nearest point of the inner rectangle, inset by the radius; only in the corners do
        // both axes differ from the pixel.
        float cx = std::clamp(px, float(radius), float(width - radius));
        float cy = std::clamp(py, float(radius), float(height - radius));
        float d = std::hypot(px - cx, py - cy);
        // Fades over one pixel around the arc. With radius 8, a distance of 7.5 is opaque, 8 is
        // half and 8.5 is clear.
        float alpha = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
        return Color(1, 1, 1, alpha);
    });
    // Repeating would let filtering at a border blend in the opposite edge.
    t->wrapMode = TextureWrapMode::Clamp;
    return t;
}
