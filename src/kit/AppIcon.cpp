#include "kit/AppIcon.h"

#include "kit/AxeHead.h"
#include "kit/IconCanvas.h"
#include "kit/KitStyle.h"
#include "platform/render/Texture2D.h"

namespace {
using S = IconCanvas::Shape;
using C = IconCanvas;

const Color kRim = Color::FromBytes(24, 28, 48, 230);
}  // namespace

std::shared_ptr<Texture2D> AppIcon::Paint(int size) {
    IconCanvas c(size);
    const Vector2 centre{0.5f, 0.5f};
    S tile = C::Box(centre, {0.46f, 0.46f}, 0.18f);
    c.Fill(C::Grow(tile, 0.02f), KitStyle::kPanelBorder);
    c.Fill(tile, KitStyle::kPanel, KitStyle::kBlue);
    c.Fill(C::Subtract(C::Circle(centre, 0.36f), C::Circle(centre, 0.31f)), KitStyle::kGold);

    // Upright, then leant over as the shop's axe is.
    auto place = [&](const S& shape) {
        return C::Scale(C::Rotate(shape, centre, -30), centre, 0.8f);
    };
    const Vector2 hub{0.36f, 0.66f};
    S handle = place(C::Segment({0.36f, 0.1f}, {0.36f, 0.86f}, 0.065f));
    S head = AxeHead::Shape(hub);
    S edge = C::Intersect(head, C::Subtract(C::Circle(hub, 0.55f), C::Circle(hub, 0.39f)));
    head = place(head);
    c.Fill(C::Grow(C::Union(handle, head), 0.04f), kRim);
    c.Fill(handle, Color::FromBytes(140, 80, 34), Color::FromBytes(206, 138, 70));
    c.Fill(head, Color::FromBytes(130, 142, 160), Color::FromBytes(206, 214, 228));
    c.Fill(place(edge), Color::FromBytes(246, 249, 255));
    return c.ToTexture();
}
