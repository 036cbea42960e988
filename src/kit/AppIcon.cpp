/*
 * Paints the icon back to front on one canvas: border, gradient tile, gold ring, then the axe.
 */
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
    // Filled before the tile, so that a 0.02 band stays outside it, reaching 0.48 from the centre.
    c.Fill(C::Grow(tile, 0.02f), KitStyle::kPanelBorder);
    c.Fill(tile, KitStyle::kPanel, KitStyle::kBlue);
    c.Fill(C::Subtract(C::Circle(centre, 0.36f), C::Circle(centre, 0.31f)), KitStyle::kGold);

    AxeHead::Paint(c, 0.8f, 0.04f, kRim);
    return c.ToTexture();
}
