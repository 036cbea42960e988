/*
 * Builds the axe from distance shapes on the unit square, upright at first, then leans and scales
 * each part and fills outline, handle, head and bright edge in that order.
 */
#include "kit/AxeHead.h"

namespace {
using S = IconCanvas::Shape;
using C = IconCanvas;
}  // namespace

S AxeHead::Shape(Vector2 hub) {
    // The circle rounds the cutting side: with the hub at x 0.36 the arc reaches 0.36 + 0.48 =
    // 0.84, the polygon's right side.
    return C::Intersect(C::Polygon({{0.32f, 0.8f},
                                    {0.52f, 0.75f},
                                    {0.84f, 1.0f},
                                    {0.84f, 0.3f},
                                    {0.52f, 0.57f},
                                    {0.32f, 0.52f}}),
                        C::Circle(hub, 0.48f));
}

void AxeHead::Paint(IconCanvas& c, float scale, float outline, Color rim) {
    const Vector2 pivot{0.5f, 0.5f};
    auto place = [&](const S& shape) { return C::Scale(C::Rotate(shape, pivot, -30), pivot, scale); };
    const Vector2 hub{0.36f, 0.66f};
    S handle = place(C::Segment({0.36f, 0.1f}, {0.36f, 0.86f}, 0.065f));
    S head = Shape(hub);
    // Cut from the upright head, before place is applied to it; otherwise the edge would be turned
    // and scaled twice.
    S edge = C::Intersect(head, C::Subtract(C::Circle(hub, 0.55f), C::Circle(hub, 0.39f)));
    head = place(head);
    c.Fill(C::Grow(C::Union(handle, head), outline), rim);
    c.Fill(handle, Color::FromBytes(140, 80, 34), Color::FromBytes(206, 138, 70));
    c.Fill(head, Color::FromBytes(130, 142, 160), Color::FromBytes(206, 214, 228));
    c.Fill(place(edge), Color::FromBytes(246, 249, 255));
}
