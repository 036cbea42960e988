/*
 * Writes the eased blend of both ends as the local position.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/engine/Transform.h"

void TweenPosition::Apply(float f) {
    transform()->SetLocalPosition(from + (to - from) * f);
}
