/*
 * Paints flat icons and rank badges on small square canvases and hands them out as shared sprites.
 * Painters lay fills from back to front, usually a dark grown silhouette, then the coloured parts,
 * then details, so the order of the calls is the depth order of the picture. The getters look in a
 * static array first; on a miss they run the painter on a canvas of its own, turn that into a
 * texture and sprite, and keep it for later calls.
 */
#include "kit/KitIcons.h"

#include <algorithm>
#include <array>

#include "kit/AxeHead.h"
#include "kit/IconCanvas.h"
#include "kit/KitStyle.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {
constexpr int kSize = 96;
using S = IconCanvas::Shape;
using C = IconCanvas;

const Color kRim = Color::FromBytes(24, 28, 48, 230);
const Color kCoinDark = Color::FromBytes(196, 120, 8);
const Color kCoinLight = Color::FromBytes(255, 226, 96);
const Color kCoinMid = Color::FromBytes(250, 180, 20);

// White shape over a dark rim.
void Rimmed(IconCanvas& c, const S& shape, float rim = 0.045f) {
    // The grown shape must go down first: the white then covers all but a band `rim` wide. Growing
    // also narrows holes, so the gear's hole of radius 0.12 keeps an opening of 0.075 inside its
    // rim.
    c.Fill(C::Grow(shape, rim), kRim);
    c.Fill(shape, Color::white());
}

// The tip lies 0.95 radii right of `centre` and the growth adds 0.12 more. For the video icon that
// ends at about x 0.81 (0.54 + 1.07 * 0.25), well inside its disc.
S PlayTriangle(Vector2 centre, float radius) {
    // Equilateral, pointing right, corners softened.
    return C::Grow(C::Polygon({centre + Vector2{-radius * 0.55f, radius * 0.85f},
                               centre + Vector2{radius * 0.95f, 0},
                               centre + Vector2{-radius * 0.55f, -radius * 0.85f}}),
                   radius * 0.12f);
}

// The dark disc sits 0.06 lower than the face and has the same radius, so just a crescent of it
// stays visible at the bottom. The inner disc swaps the gradient's colours to stand off from the
// ring around it.
void PaintCoin(IconCanvas& c) {
    c.Fill(C::Circle({0.5f, 0.47f}, 0.44f), kCoinDark);  // the coin's edge, seen below
    c.Fill(C::Circle({0.5f, 0.53f}, 0.44f), kCoinMid, kCoinLight);
    c.Fill(C::Circle({0.5f, 0.53f}, 0.33f), kCoinLight, kCoinMid);
    c.Fill(C::Star({0.5f, 0.53f}, 0.22f, 0.095f), kCoinDark);
}

void PaintLock(IconCanvas& c) {
    // The legs continue the ring below: its radii 0.125 and 0.255 average 0.19, which puts the
    // legs at x 0.31 and 0.69, and their half width of 0.065 is half its thickness. Change these
    // numbers together or the join shows a step.
    S legs = C::Union(C::Segment({0.31f, 0.62f}, {0.31f, 0.45f}, 0.065f),
                      C::Segment({0.69f, 0.62f}, {0.69f, 0.45f}, 0.065f));
    // The box starts at y 0.62, the ring's centre, so the upper half is kept and the legs take
    // over from there.
    S arch = C::Intersect(
        C::Subtract(C::Circle({0.5f, 0.62f}, 0.255f), C::Circle({0.5f, 0.62f}, 0.125f)),
        C::Box({0.5f, 0.8f}, {0.4f, 0.18f}));
    S shackle = C::Union(arch, legs);
    S body = C::Box({0.5f, 0.31f}, {0.33f, 0.24f}, 0.07f);
    // One rim for the joined outline; a rim for each part would draw a dark line where the shackle
    // enters the body.
    c.Fill(C::Grow(C::Union(shackle, body), 0.04f), kRim);
    c.Fill(shackle, Color::FromBytes(170, 180, 196), Color::FromBytes(232, 236, 244));
    // Painted over the shackle to hide the lower ends of the legs. Gradients span the whole
    // canvas, not the shape, so this body, ending near y 0.55, gets only about the lower half of
    // the colour range.
    c.Fill(body, Color::FromBytes(230, 150, 20), Color::FromBytes(255, 206, 70));
    c.Fill(C::Union(C::Circle({0.5f, 0.35f}, 0.065f), C::Box({0.5f, 0.25f}, {0.03f, 0.07f}, 0.02f)),
           Color::FromBytes(110, 60, 10));
}

void PaintGear(IconCanvas& c) {
    S gear = C::Circle({0.5f, 0.5f}, 0.29f);
    // Each tooth starts 0.18 from the centre, well inside the disc's radius of 0.29, so no gap
    // opens at its root.
    for (int i = 0; i < 8; ++i)
        gear = C::Union(
            gear, C::Rotate(C::Box({0.5f, 0.8f}, {0.075f, 0.12f}, 0.03f), {0.5f, 0.5f}, i * 45.0f));
    Rimmed(c, C::Subtract(gear, C::Circle({0.5f, 0.5f}, 0.12f)));
}

void PaintPause(IconCanvas& c) {
    // The bars are 0.11 apart and each rim takes 0.045 of that, so a gap of 0.02 stays clear.
    Rimmed(c, C::Union(C::Box({0.35f, 0.5f}, {0.095f, 0.3f}, 0.05f),
                       C::Box({0.65f, 0.5f}, {0.095f, 0.3f}, 0.05f)));
}

void PaintArrow(IconCanvas& c, bool right) {
    // Each pair adds up to 1 (0.68 + 0.32, 0.4 + 0.6), which makes the two arrows exact mirror
    // images.
    float tip = right ? 0.68f : 0.32f, back = right ? 0.4f : 0.6f;
    Rimmed(c,
           C::Union(C::Segment({back, 0.2f}, {tip, 0.5f}, 0.085f),
                    C::Segment({tip, 0.5f}, {back, 0.8f}, 0.085f)),
           0.05f);
}

void PaintShield(IconCanvas& c) {
    S shield = C::Grow(C::Polygon({{0.18f, 0.8f},
                                   {0.5f, 0.9f},
                                   {0.82f, 0.8f},
                                   {0.8f, 0.45f},
                                   {0.5f, 0.1f},
                                   {0.2f, 0.45f}}),
                       0.03f);
    c.Fill(C::Grow(shield, 0.04f), kRim);
    c.Fill(shield, Color::FromBytes(40, 110, 220), Color::FromBytes(90, 170, 255));
    S inner = C::Grow(shield, -0.09f);
    c.Fill(C::Subtract(C::Grow(shield, -0.05f), inner), Color::FromBytes(220, 236, 255));
    // A translucent gloss on the upper left, clipped to `inner` so that it stays off the pale
    // stripe.
    c.Fill(C::Intersect(inner, C::Box({0.33f, 0.7f}, {0.17f, 0.2f})), Color(1, 1, 1, 0.28f));
}

void PaintCrown(IconCanvas& c) {
    S crown = C::Grow(C::Polygon({{0.16f, 0.28f},
                                  {0.12f, 0.72f},
                                  {0.34f, 0.5f},
                                  {0.5f, 0.8f},
                                  {0.66f, 0.5f},
                                  {0.88f, 0.72f},
                                  {0.84f, 0.28f}}),
                      0.02f);
    S jewels =
        C::Union(C::Union(C::Circle({0.12f, 0.74f}, 0.06f), C::Circle({0.5f, 0.82f}, 0.065f)),
                 C::Circle({0.88f, 0.74f}, 0.06f));
    S band = C::Box({0.5f, 0.24f}, {0.36f, 0.07f}, 0.03f);
    c.Fill(C::Grow(C::Union(C::Union(crown, jewels), band), 0.04f), kRim);
    c.Fill(crown, kCoinMid, kCoinLight);
    c.Fill(jewels, kCoinLight);
    // Painted after the crown so that it covers the crown's lower edge.
    c.Fill(band, kCoinDark, kCoinMid);
    c.Fill(C::Circle({0.5f, 0.45f}, 0.06f), Color::FromBytes(230, 50, 70));
}

void PaintPlay(IconCanvas& c) {
    Rimmed(c, PlayTriangle({0.53f, 0.5f}, 0.36f), 0.05f);
}

void PaintVideo(IconCanvas& c) {
    c.Fill(C::Circle({0.5f, 0.5f}, 0.46f), Color::white());
    c.Fill(PlayTriangle({0.54f, 0.5f}, 0.25f), KitStyle::kGreenEdge);
}

void PaintClose(IconCanvas& c) {
    c.Fill(C::Circle({0.5f, 0.5f}, 0.47f), kRim);
    c.Fill(C::Circle({0.5f, 0.5f}, 0.42f), Color::FromBytes(200, 40, 50),
           Color::FromBytes(250, 90, 90));
    c.Fill(C::Union(C::Segment({0.33f, 0.33f}, {0.67f, 0.67f}, 0.07f),
                    C::Segment({0.33f, 0.67f}, {0.67f, 0.33f}, 0.07f)),
           Color::white());
}

void PaintStar(IconCanvas& c) {
    S star = C::Grow(C::Star({0.5f, 0.48f}, 0.42f, 0.19f), 0.02f);
    c.Fill(C::Grow(star, 0.035f), kRim);
    c.Fill(star, kCoinMid, kCoinLight);
}

void PaintAxe(IconCanvas& c) {
    AxeHead::Paint(c, 0.9f, 0.045f, kRim);
}

void PaintShirt(IconCanvas& c) {
    S shirt = C::Subtract(C::Grow(C::Polygon({{0.31f, 0.14f},
                                              {0.69f, 0.14f},
                                              {0.69f, 0.52f},
                                              {0.8f, 0.47f},
                                              {0.9f, 0.66f},
                                              {0.65f, 0.83f},
                                              {0.35f, 0.83f},
                                              {0.1f, 0.66f},
                                              {0.2f, 0.47f},
                                              {0.31f, 0.52f}}),
                                  0.025f),
                          C::Circle({0.5f, 0.89f}, 0.12f));
    c.Fill(C::Grow(shirt, 0.045f), kRim);
    c.Fill(shirt, Color::FromBytes(220, 50, 60), Color::FromBytes(255, 110, 100));
    c.Fill(C::Intersect(shirt, C::Box({0.5f, 0.42f}, {0.5f, 0.06f})), Color::white());
    // Growing the shirt by 0.01 also narrows its neck opening to 0.11, so the 0.12 circle is
    // subtracted again to keep the collar out of the neck.
    c.Fill(C::Subtract(C::Intersect(C::Circle({0.5f, 0.89f}, 0.17f), C::Grow(shirt, 0.01f)),
                       C::Circle({0.5f, 0.89f}, 0.12f)),
           Color::FromBytes(255, 214, 90));
}

void PaintBadge(IconCanvas& c, Color colour, bool master) {
    S badge = C::Grow(C::Polygon({{0.5f, 0.92f},
                                  {0.86f, 0.72f},
                                  {0.86f, 0.32f},
                                  {0.5f, 0.08f},
                                  {0.14f, 0.32f},
                                  {0.14f, 0.72f}}),
                      0.02f);
    // The highest rank gets a gold border. For the others it is the rank's colour taken 45%
    // towards black: emerald's 40, 190, 120 becomes about 22, 105, 66.
    Color dark = master ? kCoinMid : Color::Lerp(colour, Color::black(), 0.45f);
    Color light = Color::Lerp(colour, Color::white(), 0.35f);
    c.Fill(C::Grow(badge, 0.035f), kRim);
    c.Fill(badge, dark);
    c.Fill(C::Grow(badge, -0.07f), colour, light);
    c.Fill(C::Grow(C::Star({0.5f, 0.5f}, 0.25f, 0.11f), 0.015f),
           master ? kCoinLight : Color::white());
}

// Takes a plain function pointer, so a painter that needs an argument, as the arrows do, is
// wrapped in a lambda without captures.
std::shared_ptr<Sprite> Paint(void (*painter)(IconCanvas&)) {
    IconCanvas canvas(kSize);
    painter(canvas);
    return Sprite::Create(canvas.ToTexture());
}
}  // namespace

std::shared_ptr<Sprite> KitIcons::Get(KitIcon icon) {
    // Indexed by the enum's value, so `kCount` has to match the number of icons: a new icon needs
    // a higher count and a case below. A null slot means not painted yet.
    static std::array<std::shared_ptr<Sprite>, kCount> cache;
    auto& slot = cache[static_cast<size_t>(icon)];
    if (slot) return slot;
    switch (icon) {
        case KitIcon::Coin:
            slot = Paint(PaintCoin);
            break;
        case KitIcon::Lock:
            slot = Paint(PaintLock);
            break;
        case KitIcon::Gear:
            slot = Paint(PaintGear);
            break;
        case KitIcon::Pause:
            slot = Paint(PaintPause);
            break;
        case KitIcon::ArrowLeft:
            slot = Paint([](IconCanvas& c) { PaintArrow(c, false); });
            break;
        case KitIcon::ArrowRight:
            slot = Paint([](IconCanvas& c) { PaintArrow(c, true); });
            break;
        case KitIcon::Shield:
            slot = Paint(PaintShield);
            break;
        case KitIcon::Crown:
            slot = Paint(PaintCrown);
            break;
        case KitIcon::Play:
            slot = Paint(PaintPlay);
            break;
        case KitIcon::Video:
            slot = Paint(PaintVideo);
            break;
        case KitIcon::Close:
            slot = Paint(PaintClose);
            break;
        case KitIcon::Star:
            slot = Paint(PaintStar);
            break;
        case KitIcon::Axe:
            slot = Paint(PaintAxe);
            break;
        case KitIcon::Shirt:
            slot = Paint(PaintShirt);
            break;
    }
    return slot;
}

Color KitIcons::RankColor(int rank) {
    static const std::array<Color, kRanks> colours = {
        Color::FromBytes(128, 112, 100),  // stone
        Color::FromBytes(205, 127, 50),   // bronze
        Color::FromBytes(176, 186, 200),  // silver
        Color::FromBytes(250, 196, 30),   // gold
        Color::FromBytes(40, 190, 120),   // emerald
        Color::FromBytes(40, 200, 230),   // diamond
        Color::FromBytes(50, 110, 235),   // sapphire
        Color::FromBytes(150, 70, 230),   // amethyst
        Color::FromBytes(230, 50, 80),    // ruby
        Color::FromBytes(48, 44, 64),     // master: dark, with gold
    };
    // Ranks outside the range take the nearest end: -1 gives entry 0 and 12 gives entry 9.
    return colours[std::clamp(rank, 0, kRanks - 1)];
}

std::shared_ptr<Sprite> KitIcons::RankBadge(int rank) {
    static std::array<std::shared_ptr<Sprite>, kRanks> cache;
    // Clamped here because it is used as an index below; `RankColor` clamps only its own copy.
    rank = std::clamp(rank, 0, kRanks - 1);
    if (!cache[rank]) {
        IconCanvas canvas(kSize);
        PaintBadge(canvas, RankColor(rank), rank == kRanks - 1);
        cache[rank] = Sprite::Create(canvas.ToTexture());
    }
    return cache[rank];
}
