/*
 * Shows a fraction as the filled share of the bar's image: 1.3 shows full, -0.2 empty.
 */
#include "screens/Card_HP.h"

#include <algorithm>

#include "platform/ui/Image.h"

void Card_HP::Reload(float fraction) {
    Image* core = img_HPCore.get();
    if (!core) return;
    // Set on every call, so the bar fills whatever type the image had before.
    core->type = Image::Type::Filled;
    core->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}
