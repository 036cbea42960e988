/*
 * Draws a coloured rounded tile with one symbol on it and returns it as a cached sprite. `Get`
 * paints the tile first, then passes a pen holding the canvas and two colours to the drawing
 * function for the picture's symbol. Symbols are built in a unit square of their own; the pen maps
 * them onto the tile's face and adds the dark rim. Later fills cover earlier ones, so the order
 * inside a drawing function decides what lies in front.
 */
#include "kit/PictureTiles.h"

#include <cmath>
#include <map>
#include <string>

#include "kit/AxeHead.h"
#include "kit/IconCanvas.h"
#include "persistence/PictureData.h"
#include "platform/engine/Mathf.h"
#include "platform/render/Sprite.h"

namespace {
using S = IconCanvas::Shape;
using C = IconCanvas;
using Symbol = PictureData::Symbol;

// In tile units, not symbol units: it is added after a symbol is placed, so `kFit` doesn't shrink
// it.
constexpr float kRim = 0.035f;
constexpr Vector2 kFace{0.5f, 0.535f};  // the middle of the raised face
// A symbol's x range of 0 to 1 lands on 0.13 to 0.87 of the tile, its y range on 0.165 to 0.905.
constexpr float kFit = 0.74f;           // the symbol's share of the tile
const Color kCoinDark = Color::FromBytes(196, 120, 8);
const Color kCoinMid = Color::FromBytes(250, 180, 20);
const Color kCoinLight = Color::FromBytes(255, 226, 96);

// Symbols are drawn on a unit square of their own, set on the tile's face.
struct Pen {
    IconCanvas& canvas;
    Color rim;   // a deep shade of the tile
    Color tile;  // the tile's colour, for lines cut into a symbol

    S At(const S& s) const {
        // Runs the placement backwards, turning a tile point into a symbol point before asking the
        // shape. The distance is then multiplied by `kFit` to bring it back to tile units; without
        // that a rim of 0.035 would come out only about 0.026 wide.
        return [s](Vector2 p) { return s((p - kFace) / kFit + Vector2{0.5f, 0.5f}) * kFit; };
    }
    void Paint(const S& s, Color bottom, Color top) const {
        S placed = At(s);
        canvas.Fill(C::Grow(placed, kRim), rim);
        canvas.Fill(placed, bottom, top);
    }
    void White(const S& s) const { Paint(s, Color::white(), Color::white()); }
    // Removes nothing: it paints the tile's flat colour over the symbol, so it has to follow the
    // fill it cuts into.
    void Cut(const S& s) const { canvas.Fill(At(s), tile); }
};

// A thrown weapon's path: a shaft and a head at `to`.
S Arrow(Vector2 from, Vector2 to, float width) {
    // `from` and `to` must differ, as the direction comes from them. The head starts 2.4 widths
    // before `to`: a width of 0.05 gives a head 0.12 long and 0.22 across, before rounding.
    Vector2 d = (to - from).normalized();
    Vector2 n{-d.y, d.x};
    Vector2 base = to - d * (width * 2.4f);
    S head = C::Grow(C::Polygon({to, base + n * (width * 2.2f), base - n * (width * 2.2f)}),
                     width * 0.2f);
    // The shaft runs one width into the head, which hides its round cap.
    return C::Union(C::Segment(from, base + d * width, width), head);
}

// Angles go counter-clockwise from the right, so 90 points up; `from` and `to` are distances from
// `centre`.
S Radial(Vector2 centre, float degrees, float from, float to, float width) {
    const float r = degrees * Mathf::Deg2Rad;
    Vector2 d{std::cos(r), std::sin(r)};
    return Arrow(centre + d * from, centre + d * to, width);
}

S Fighter(Vector2 at) {
    return C::Circle(at, 0.1f);
}

S AxeShape() {
    // Upright, then leant over.
    const Vector2 hub{0.36f, 0.66f};
    S handle = C::Segment({0.36f, 0.1f}, {0.36f, 0.86f}, 0.06f);
    S head = AxeHead::Shape(hub);
    // Handle and head are joined first so they turn as one; the negative angle leans the axe
    // clockwise.
    return C::Rotate(C::Union(handle, head), {0.5f, 0.5f}, -30);
}

void DrawGrow(const Pen& pen) {
    // The second box cuts the rounded body off at y 0.18, which gives the figure a flat base.
    pen.White(C::Union(C::Circle({0.34f, 0.72f}, 0.12f),
                       C::Intersect(C::Box({0.34f, 0.34f}, {0.18f, 0.22f}, 0.13f),
                                    C::Box({0.34f, 0.4f}, {0.2f, 0.22f}))));
    pen.White(Arrow({0.76f, 0.14f}, {0.76f, 0.88f}, 0.065f));
}

void DrawPierce(const Pen& pen) {
    for (float x : {0.34f, 0.66f})
        pen.White(C::Subtract(C::Circle({x, 0.5f}, 0.16f), C::Circle({x, 0.5f}, 0.07f)));
    // Painted last, with its own rim, so it reads as passing in front of both rings.
    pen.White(Arrow({0.03f, 0.5f}, {0.97f, 0.5f}, 0.05f));
}

void DrawBolt(const Pen& pen) {
    pen.White(C::Grow(C::Polygon({{0.58f, 0.94f},
                                  {0.26f, 0.46f},
                                  {0.47f, 0.46f},
                                  {0.38f, 0.06f},
                                  {0.74f, 0.56f},
                                  {0.53f, 0.56f},
                                  {0.72f, 0.94f}}),
                      0.02f));
}

void DrawExtraAxe(const Pen& pen) {
    // Drawn smaller towards the top left, clear of the plus.
    pen.White(C::Scale(AxeShape(), {0.0f, 1.0f}, 0.82f));
    pen.White(C::Union(C::Segment({0.78f, 0.1f}, {0.78f, 0.38f}, 0.055f),
                       C::Segment({0.64f, 0.24f}, {0.92f, 0.24f}, 0.055f)));
}

void DrawBehind(const Pen& pen) {
    pen.White(Fighter({0.5f, 0.5f}));
    pen.White(Arrow({0.5f, 0.66f}, {0.5f, 0.95f}, 0.06f));
    pen.White(Arrow({0.5f, 0.34f}, {0.5f, 0.05f}, 0.06f));
}

void DrawSides(const Pen& pen) {
    const Vector2 at{0.5f, 0.38f};
    pen.White(Fighter(at));
    for (float degrees : {0.0f, 90.0f, 180.0f}) pen.White(Radial(at, degrees, 0.16f, 0.45f, 0.06f));
}

void DrawFan(const Pen& pen) {
    const Vector2 at{0.5f, 0.2f};
    pen.White(Fighter(at));
    // The slanting tips reach about 0.55 to either side, a little beyond the unit square; on the
    // tile that is x 0.09 to 0.91, still on the face.
    for (float degrees : {45.0f, 90.0f, 135.0f})
        pen.White(Radial(at, degrees, 0.25f, 0.78f, 0.055f));
}

void DrawHeart(const Pen& pen) {
    const Vector2 c{0.5f, 0.42f};
    // The heart is a square turned by 45 degrees with a disc on each upper edge. The middles of
    // those edges lie `h` from the centre, hence `off`, about 0.148; a disc of radius `h` is then
    // exactly as wide as the edge.
    const float h = 0.21f, off = h * 0.7071f;
    S heart = C::Union(
        C::Rotate(C::Box(c, {h, h}, 0.02f), c, 45),
        C::Union(C::Circle({c.x - off, c.y + off}, h), C::Circle({c.x + off, c.y + off}, h)));
    pen.Paint(C::Grow(heart, 0.035f), Color::white(), Color::white());
    IconCanvas& canvas = pen.canvas;
    // Filled directly on the canvas: `pen.Paint` would add a rim of 0.035 and cover the white
    // border, which is only about 0.026 wide on the tile.
    canvas.Fill(pen.At(heart), Color::FromBytes(214, 36, 60), Color::FromBytes(255, 96, 110));
    canvas.Fill(pen.At(C::Union(C::Segment({0.5f, 0.4f}, {0.5f, 0.62f}, 0.045f),
                                C::Segment({0.39f, 0.51f}, {0.61f, 0.51f}, 0.045f))),
                Color::white());
}

void DrawBurst(const Pen& pen) {
    pen.White(Fighter({0.5f, 0.5f}));
    for (int i = 0; i < 8; ++i) pen.White(Radial({0.5f, 0.5f}, i * 45.0f, 0.17f, 0.47f, 0.045f));
}

void DrawChain(const Pen& pen) {
    // Round again: a ring arrow about the fighter, its head at 35 degrees
    // pointing on round into the gap.
    const Vector2 c{0.5f, 0.5f};
    const float mid = 0.305f, a = 35 * Mathf::Deg2Rad;
    const Vector2 out{std::cos(a), std::sin(a)}, along{-out.y, out.x};
    const Vector2 base = c + out * mid;
    S ring = C::Subtract(C::Circle(c, 0.36f), C::Circle(c, 0.25f));
    // A wedge from 35 degrees to about 97, reaching well past the ring's outer radius so that it
    // cuts right through.
    S gap = C::Polygon({c, c + out * 0.8f, c + Vector2{-0.1f, 0.8f}});
    pen.White(C::Subtract(ring, gap));
    // The head is 0.26 across on a ring 0.11 thick, and its tip lies about 33 degrees further
    // round, short of the gap's far end.
    pen.White(
        C::Grow(C::Polygon({base + out * 0.13f, base + along * 0.2f, base - out * 0.13f}), 0.012f));
    pen.White(Fighter(c));
}

void DrawWall(const Pen& pen) {
    struct Brick {
        float x0, x1, y;
    };
    const Brick bricks[] = {{0.36f, 0.6f, 0.24f}, {0.64f, 0.9f, 0.24f}, {0.36f, 0.46f, 0.46f},
                            {0.5f, 0.74f, 0.46f}, {0.78f, 0.9f, 0.46f}, {0.36f, 0.6f, 0.68f},
                            {0.64f, 0.9f, 0.68f}};
    // Bricks are 0.18 high in rows 0.22 apart, which leaves gaps of 0.04; the dark rims fill them
    // like mortar.
    for (const Brick& b : bricks)
        pen.White(C::Box({(b.x0 + b.x1) / 2, b.y}, {(b.x1 - b.x0) / 2, 0.09f}, 0.025f));
    pen.White(Arrow({0.04f, 0.46f}, {0.97f, 0.46f}, 0.05f));
}

void DrawCoins(const Pen& pen) {
    // From the bottom up: each coin overlaps the one below by 0.02, and its rim draws the line
    // between them.
    for (float y : {0.22f, 0.34f, 0.46f})
        pen.Paint(C::Box({0.34f, y}, {0.23f, 0.07f}, 0.07f), kCoinDark, kCoinMid);
    const Vector2 face{0.64f, 0.5f};
    pen.Paint(C::Circle(face, 0.25f), kCoinMid, kCoinLight);
    pen.canvas.Fill(pen.At(C::Circle(face, 0.18f)), kCoinLight, kCoinMid);
    pen.canvas.Fill(pen.At(C::Star(face, 0.13f, 0.055f)), kCoinDark);
}

void DrawShield(const Pen& pen) {
    S shield = C::Grow(C::Polygon({{0.16f, 0.8f},
                                   {0.5f, 0.92f},
                                   {0.84f, 0.8f},
                                   {0.82f, 0.45f},
                                   {0.5f, 0.08f},
                                   {0.18f, 0.45f}}),
                       0.03f);
    pen.White(shield);
    pen.Cut(C::Subtract(C::Grow(shield, -0.08f), C::Grow(shield, -0.125f)));
}

void DrawBoot(const Pen& pen) {
    S boot = C::Union(C::Box({0.56f, 0.62f}, {0.14f, 0.24f}, 0.05f),
                      C::Box({0.66f, 0.29f}, {0.24f, 0.11f}, 0.1f));
    pen.White(boot);
    pen.Cut(C::Intersect(boot, C::Box({0.66f, 0.225f}, {0.3f, 0.022f})));
    pen.White(C::Segment({0.14f, 0.66f}, {0.3f, 0.66f}, 0.035f));
    pen.White(C::Segment({0.06f, 0.5f}, {0.3f, 0.5f}, 0.035f));
    pen.White(C::Segment({0.14f, 0.34f}, {0.3f, 0.34f}, 0.035f));
}

void DrawCrosshair(const Pen& pen) {
    const Vector2 c{0.5f, 0.5f};
    S mark = C::Subtract(C::Circle(c, 0.32f), C::Circle(c, 0.24f));
    // Everything is joined into one shape before painting, so no rims show where the marks cross
    // the ring.
    for (int i = 0; i < 4; ++i)
        mark = C::Union(mark,
                        C::Rotate(C::Segment({0.5f, 0.66f}, {0.5f, 0.94f}, 0.04f), c, i * 90.0f));
    pen.White(C::Union(mark, C::Circle(c, 0.06f)));
}

void DrawAmmo(const Pen& pen) {
    for (float x : {0.26f, 0.5f, 0.74f}) {
        // The box ends at y 0.16, above the lower cap's end at 0.115, so the base is flat while
        // the top stays round.
        S round = C::Intersect(C::Segment({x, 0.2f}, {x, 0.66f}, 0.085f),
                               C::Box({x, 0.5f}, {0.1f, 0.34f}));
        pen.White(round);
        pen.Cut(C::Box({x, 0.27f}, {0.1f, 0.02f}));
    }
}

void PaintSymbol(const Pen& pen, Symbol symbol) {
    switch (symbol) {
        case Symbol::None:
            return;
        case Symbol::Grow:
            return DrawGrow(pen);
        case Symbol::Pierce:
            return DrawPierce(pen);
        case Symbol::Bolt:
            return DrawBolt(pen);
        case Symbol::ExtraAxe:
            return DrawExtraAxe(pen);
        case Symbol::Behind:
            return DrawBehind(pen);
        case Symbol::Sides:
            return DrawSides(pen);
        case Symbol::Fan:
            return DrawFan(pen);
        case Symbol::Heart:
            return DrawHeart(pen);
        case Symbol::Burst:
            return DrawBurst(pen);
        case Symbol::Chain:
            return DrawChain(pen);
        case Symbol::Wall:
            return DrawWall(pen);
        case Symbol::Coins:
            return DrawCoins(pen);
        case Symbol::Shield:
            return DrawShield(pen);
        case Symbol::Boot:
            return DrawBoot(pen);
        case Symbol::Crosshair:
            return DrawCrosshair(pen);
        case Symbol::Ammo:
            return DrawAmmo(pen);
    }
}
}  // namespace

void PictureTiles::PaintTile(IconCanvas& canvas, Color background) {
    // This layer reaches down to y 0.02 and the face only to 0.08, while both end at 0.98 at the
    // top; the dark strip left below makes the tile look raised.
    canvas.Fill(C::Box({0.5f, 0.5f}, {0.48f, 0.48f}, 0.19f),
                Color::Lerp(background, Color::black(), 0.35f));
    S face = C::Box({0.5f, 0.53f}, {0.48f, 0.45f}, 0.18f);
    canvas.Fill(face, background, Color::Lerp(background, Color::white(), 0.22f));
    canvas.Fill(C::Intersect(face, C::Box({0.5f, 0.89f}, {0.34f, 0.045f}, 0.045f)),
                Color(1, 1, 1, 0.22f));
}

std::shared_ptr<Sprite> PictureTiles::Get(const PictureData& picture) {
    if (picture.symbol == Symbol::None) return nullptr;
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    // The name alone is the key: pictures with the same name share the first tile painted, even if
    // their colours or symbols differ.
    auto& slot = cache[picture.name];
    if (slot) return slot;
    IconCanvas canvas(kSize);
    Color background = picture.background;
    background.a = 1;
    PaintTile(canvas, background);
    Color rim = Color::Lerp(background, Color::black(), 0.62f);
    rim.a = 0.9f;
    PaintSymbol(Pen{canvas, rim, background}, picture.symbol);
    slot = Sprite::Create(canvas.ToTexture());
    return slot;
}
