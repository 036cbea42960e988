/*
 * Paints small patterns pixel by pixel and keeps the finished bytes in one process-wide store, so
 * a repeated request costs a copy instead of a repaint. Each factory function settles its
 * arguments, builds a key from them and hands Paint a function that gives the colour at a pixel.
 * Paint fills a new texture from the store or by calling that function. Filter and wrap modes are
 * not stored, so they are set on the returned texture each time.
 */
#include "platform/render/TextureFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <mutex>
#include <vector>

#include "platform/render/Texture2D.h"

namespace {

// The pictures painted so far, by what they were painted from: scenes build
// the same ones on every load, and painting the larger ones pixel by pixel
// is a good part of a load. Every call still gets a texture of its own.
class PaintedPictures {
  public:
    using Key = std::vector<uint32_t>;
    // Nothing is evicted: once full, the store keeps serving what it has and new pictures are
    // painted on each call. The limit counts pictures, not bytes.
    static constexpr size_t kMostKept = 128;

    bool Find(const Key& key, std::vector<uint8_t>& pixels) {
        std::lock_guard lock(mutex_);
        auto it = kept_.find(key);
        if (it == kept_.end()) return false;
        pixels = it->second;
        return true;
    }
    // An existing entry stays as it is, so two threads that both missed and painted the same
    // picture do not conflict.
    void Keep(Key key, const std::vector<uint8_t>& pixels) {
        std::lock_guard lock(mutex_);
        if (kept_.size() < kMostKept) kept_.emplace(std::move(key), pixels);
    }

  private:
    std::mutex mutex_;
    std::map<Key, std::vector<uint8_t>> kept_;
};

PaintedPictures& Pictures() {
    static PaintedPictures pictures;
    return pictures;
}

// Leads each key, so that Checks and Dots with equal colours and numbers do not share an entry.
enum class Kind : uint32_t { Solid, Stripes, Checks, Dots, Window, RoundedRect };

// Exact bit patterns make the key: colours that differ in the last bit are separate pictures.
uint32_t Bits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Whatever changes a pixel must go in here, or a call gets another call's picture.
PaintedPictures::Key KeyOf(Kind kind, std::initializer_list<Color> colors,
                           std::initializer_list<int> numbers) {
    PaintedPictures::Key key{static_cast<uint32_t>(kind)};
    for (const Color& c : colors)
        key.insert(key.end(), {Bits(c.r), Bits(c.g), Bits(c.b), Bits(c.a)});
    for (int n : numbers) key.push_back(static_cast<uint32_t>(n));
    return key;
}

template <class F>
std::shared_ptr<Texture2D> Paint(PaintedPictures::Key key, int w, int h, F&& colorAt) {
    auto t = std::make_shared<Texture2D>(w, h);
    if (!Pictures().Find(key, t->rawData())) {
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) t->SetPixel(x, y, colorAt(x, y));
        Pictures().Keep(std::move(key), t->rawData());
    }
    // Needed on a hit too, since Find replaces the bytes without touching the version.
    t->Apply();
    return t;
}

}  // namespace

std::shared_ptr<Texture2D> TextureFactory::Solid(Color color, int size) {
    return Paint(KeyOf(Kind::Solid, {color}, {size}), size, size, [&](int, int) { return color; });
}

std::shared_ptr<Texture2D> TextureFactory::Stripes(Color a, Color b, int count, bool vertical,
                                                   int size) {
    count = std::max(1, count);
    return Paint(KeyOf(Kind::Stripes, {a, b}, {count, vertical, size}), size, size,
                 [&](int x, int y) {
                     int along = vertical ? x : y;
                     // Multiplying before dividing spreads uneven sizes. With size 64 and count 4
                     // the colour changes every 8 pixels: x = 7 gives 0 (a), x = 8 gives 1 (b).
                     return (along * count * 2 / size) % 2 == 0 ? a : b;
                 });
}

std::shared_ptr<Texture2D> TextureFactory::Checks(Color a, Color b, int count, int size) {
    count = std::max(1, count);
    return Paint(KeyOf(Kind::Checks, {a, b}, {count, size}), size, size, [&](int x, int y) {
        // Here `count` covers both colours: 4 over 64 pixels makes cells of 16.
        return ((x * count / size) + (y * count / size)) % 2 == 0 ? a : b;
    });
}

std::shared_ptr<Texture2D> TextureFactory::Dots(Color background, Color dot, int count, int size) {
    count = std::max(1, count);
    float cell = float(size) / count;
    return Paint(KeyOf(Kind::Dots, {background, dot}, {count, size}), size, size,
                 [&](int x, int y) {
                     // Offset of the pixel's centre from its cell's centre. The 0.09 below is 0.3
                     // squared, so a cell of 16 pixels gets a dot of radius 4.8.
                     float cx = std::fmod(x + 0.5f, cell) - cell / 2,
                           cy = std::fmod(y + 0.5f, cell) - cell / 2;
                     return cx * cx + cy * cy < cell * cell * 0.09f ? dot : background;
                 });
}

std::shared_ptr<Texture2D> TextureFactory::Window(Color wall, Color glass, int size) {
    auto t = Paint(KeyOf(Kind::Window, {wall, glass}, {size}), size, size, [&](int x, int y) {
        bool inWindow = x > size / 4 && x < size * 3 / 4 && y > size / 4 && y < size * 3 / 4;
        // A lighter top half of the pane reads as a reflection.
        if (inWindow && y > size / 2) return Color::Lerp(glass, Color::white(), 0.3f);
        return inWindow ? glass : wall;
    });
    t->filterMode = FilterMode::Point;
    return t;
}

std::shared_ptr<Texture2D> TextureFactory::RoundedRect(int width, int height, int radius) {
    // Keeps the inner rectangle used below from inverting: 40 x 20 with radius 15 becomes radius
    // 10.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto t = Paint(KeyOf(Kind::RoundedRect, {}, {width, height, radius}), width, height,
                   [&](int x, int y) {
                       float px = x + 0.5f, py = y + 0.5f;
                       // The nearest point of the rectangle inset by the radius; the distance to
                       // it rounds only the corners. With radius 8, pixel (0, 0) is about 10.6
                       // away and transparent, while (0, 8) is 7.5 away and opaque.
                       float cx = std::clamp(px, float(radius), float(width - radius));
                       float cy = std::clamp(py, float(radius), float(height - radius));
                       float d = std::hypot(px - cx, py - cy);
                       float alpha = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                       return Color(1, 1, 1, alpha);
                   });
    t->wrapMode = TextureWrapMode::Clamp;
    return t;
}
